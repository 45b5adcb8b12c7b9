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
    std::string path;
  } kCases[] = {
      {R"(C:\rec\a.avi)", R"(C:\rec\a.avi)"},
      {R"("D:\AIR\a.avi")", R"(D:\AIR\a.avi)"},
      {kByteOrderMark + R"(D:\AIR\a.avi)", R"(D:\AIR\a.avi)"},
      // Valid UTF-8 stays as it is, Russian letters, others and ASCII alike.
      {"D:\\Эфир\\Утро і №1.avi", "D:\\Эфир\\Утро і №1.avi"},
      // Windows-1251, quoted or not.
      {Cp1251("\"D:\\Эфир\\Утро.avi\""), "D:\\Эфир\\Утро.avi"},
      {Cp1251("promo_Осень.avi"), "promo_Осень.avi"},
      // One Windows-1251 byte in an otherwise UTF-8 looking line: all 1251.
      {"\xD0\xB0\xB9", "Р°№"},
      // A mark on a later line, as `copy a.txt+b.txt` leaves it.
      {kByteOrderMark + "b.avi", "b.avi"},
      // Nothing after a NUL reaches the script.
      {std::string("C:\\rec\\a.avi\0\");VirtualDub.Close();", 29), "C:\\rec\\a.avi"},
      {std::string("\0a.avi", 6), ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.path, ListedPath(c.line, edge::ListCoding::kSavedBytes,
                                 [](std::string_view) { return false; }));
  }
}

// A 1251 line that is valid UTF-8 as well, and one from a UTF-16 list.
TEST(ListedPathTest, ReadingRule) {
  using edge::test_support::Cp1251;
  const std::string ice = Cp1251("E:\\ЛЁД№1.avi");
  const auto only = [](std::string_view existing) {
    return [existing](std::string_view path) { return path == existing; };
  };
  EXPECT_EQ("E:\\ЛЁД№1.avi", ListedPath(ice, edge::ListCoding::kSavedBytes, only("E:\\ЛЁД№1.avi")));
  EXPECT_EQ("E:\\˨Ĺ1.avi", ListedPath(ice, edge::ListCoding::kSavedBytes, only("x")));
  EXPECT_EQ("E:\\ЛЁД№1.avi", ListedPath(std::string("E:\\ЛЁД№1.avi") + '\0' + "x",
                                        edge::ListCoding::kDecodedUtf16, only("x")));
}

TEST(ListedPathTest, PrefixArrivesInWindows1251) {
  using edge::test_support::Cp1251;
  EXPECT_EQ("E:\\out\\v2_копия_", OutputPrefix(Cp1251("E:\\out\\v2_копия_")));
  EXPECT_EQ("E:\\out\\", OutputPrefix("\"E:\\out\\\""));
  EXPECT_EQ("", OutputPrefix(""));
}

}  // namespace
}  // namespace clipweld
