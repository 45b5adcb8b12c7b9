#include "clipweld/listed_path.h"

#include <gtest/gtest.h>

namespace clipweld {
namespace {

TEST(ListedPathTest, CleanUtf8) {
  const struct {
    std::string_view line;
    bool first_line;
    std::string_view path;
  } kCases[] = {
      {R"(C:\rec\a.avi)", false, R"(C:\rec\a.avi)"},
      {R"("D:\AIR\a.avi")", false, R"(D:\AIR\a.avi)"},
      {"\xEF\xBB\xBF"
       R"(D:\AIR\a.avi)",
       true, R"(D:\AIR\a.avi)"},
      // Valid UTF-8 stays as it is, Russian letters, others and ASCII alike.
      {"D:\\Эфир\\Утро і №1.avi", false, "D:\\Эфир\\Утро і №1.avi"},
      // Windows-1251: "D:\Эфир\Утро.avi", quoted, and "promo_Осень.avi".
      {"\"D:\\\xDD\xF4\xE8\xF0\\\xD3\xF2\xF0\xEE.avi\"", false, "D:\\Эфир\\Утро.avi"},
      {"promo_\xCE\xF1\xE5\xED\xFC.avi", true, "promo_Осень.avi"},
      // One Windows-1251 byte in an otherwise UTF-8 looking line: all 1251.
      {"\xD0\xB0\xB9", false, "Р°№"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.path, ListedPath(c.line, c.first_line));
  }
}

TEST(ListedPathTest, PrefixArrivesInWindows1251) {
  EXPECT_EQ("E:\\out\\v2_копия_", OutputPrefix("E:\\out\\v2_\xEA\xEE\xEF\xE8\xFF_"));
  EXPECT_EQ("E:\\out\\", OutputPrefix("\"E:\\out\\\""));
  EXPECT_EQ("", OutputPrefix(""));
}

}  // namespace
}  // namespace clipweld
