#include "clipweld/listed_path.h"

#include <gtest/gtest.h>

#include "edge/testing/cp1251.h"

namespace clipweld {
namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";

TEST(ListedPathTest, CleanUtf8) {
  using edge::test_support::Cp1251;
  const struct {
    std::string line;
    bool first_line;
    std::string path;
  } kCases[] = {
      {R"(C:\rec\a.avi)", false, R"(C:\rec\a.avi)"},
      {R"("D:\AIR\a.avi")", false, R"(D:\AIR\a.avi)"},
      {kByteOrderMark + R"(D:\AIR\a.avi)", true, R"(D:\AIR\a.avi)"},
      // Valid UTF-8 stays as it is, Russian letters, others and ASCII alike.
      {"D:\\Эфир\\Утро і №1.avi", false, "D:\\Эфир\\Утро і №1.avi"},
      // Windows-1251, quoted or not.
      {Cp1251("\"D:\\Эфир\\Утро.avi\""), false, "D:\\Эфир\\Утро.avi"},
      {Cp1251("promo_Осень.avi"), true, "promo_Осень.avi"},
      // One Windows-1251 byte in an otherwise UTF-8 looking line: all 1251.
      {"\xD0\xB0\xB9", false, "Р°№"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.path, ListedPath(c.line, c.first_line));
  }
}

TEST(ListedPathTest, PrefixArrivesInWindows1251) {
  using edge::test_support::Cp1251;
  EXPECT_EQ("E:\\out\\v2_копия_", OutputPrefix(Cp1251("E:\\out\\v2_копия_")));
  EXPECT_EQ("E:\\out\\", OutputPrefix("\"E:\\out\\\""));
  EXPECT_EQ("", OutputPrefix(""));
}

}  // namespace
}  // namespace clipweld
