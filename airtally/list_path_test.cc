#include "airtally/list_path.h"

#include <gtest/gtest.h>

#include "edge/testing/cp1251.h"

namespace airtally {
namespace {

TEST(ListedLogPathTest, CleanWindows1251) {
  using edge::test_support::Cp1251;
  const std::string russian = Cp1251("логи\\сентябрь.log");
  const struct {
    std::string line;
    edge::ListCoding coding;
    std::string path;
  } kCases[] = {
      {R"(D:\logs\2022-09-01.log)", edge::ListCoding::kSavedBytes, R"(D:\logs\2022-09-01.log)"},
      {"\xEF\xBB\xBF\"D:\\logs\\2022-09-01.log\"", edge::ListCoding::kSavedBytes,
       R"(D:\logs\2022-09-01.log)"},
      // Russian names in Windows-1251 stay; in UTF-8 they become that.
      {russian, edge::ListCoding::kSavedBytes, russian},
      {"\"логи\\сентябрь.log\"", edge::ListCoding::kSavedBytes, russian},
      {"日.log", edge::ListCoding::kSavedBytes, "?.log"},
      {"\xEF\xBB\xBFлоги\\сентябрь.log", edge::ListCoding::kDecodedUtf16, russian},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.path, ListedLogPath(c.line, c.coding, [](std::string_view) { return false; }));
  }
}

// A 1251 line that is valid UTF-8 as well: the reading that names a log.
TEST(ListedLogPathTest, ExistingLogDecides) {
  using edge::test_support::Cp1251;
  const std::string dash_one = Cp1251("Д–1.log");
  const auto only = [](std::string_view existing) {
    return [existing](std::string_view path) { return path == existing; };
  };
  EXPECT_EQ(dash_one, ListedLogPath(dash_one, edge::ListCoding::kSavedBytes, only(dash_one)));
  EXPECT_EQ("?1.log", ListedLogPath(dash_one, edge::ListCoding::kSavedBytes, only("x")));
}

// A line that names no log is passed by, and only a line that may name one
// costs a look-up: its last byte is the same in every reading.
TEST(ListedLogPathTest, NoLogNoLookUp) {
  using edge::test_support::Cp1251;
  const auto none = [](std::string_view name) {
    ADD_FAILURE() << "looked up " << name;
    return false;
  };
  for (const std::string& line : {Cp1251("Д:\\логи\\a.txt"), Cp1251("Д.log ")}) {
    EXPECT_EQ("", ListedLogPath(line, edge::ListCoding::kSavedBytes, none)) << line;
  }
  // Its last byte alone does not make a log: "Ё" is two bytes in UTF-8, one
  // in the name read.
  EXPECT_EQ("", ListedLogPath("a.\xD0\x81g", edge::ListCoding::kSavedBytes,
                              [](std::string_view) { return false; }));
  EXPECT_EQ("a.\xA8lg", ListedLogPath(Cp1251("a.Ёlg"), edge::ListCoding::kSavedBytes,
                                      [](std::string_view) { return false; }));
}

TEST(ListPathTest, IsLogPath) {
  const struct {
    const char* line;
    bool is_log;
  } cases[] = {
      {"D:\\logs\\2022-09-01.log", true},
      {"a.LOG", true},
      {"a.LoG", true},
      {"a.jpg", true},
      {".log", true},
      {".abg", true},
      {"a.log ", false},
      {"log", false},
      {"", false},
      {"a.logs", false},
      {"alog", false},
      {"a.lo", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.is_log, IsLogPath(c.line)) << c.line;
}

}  // namespace
}  // namespace airtally
