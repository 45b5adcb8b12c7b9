#include "airtally/list_path.h"

#include <gtest/gtest.h>

namespace airtally {
namespace {

TEST(ListedLogPathTest, CleanWindows1251) {
  const struct {
    std::string_view line;
    bool first_line;
    std::string_view path;
  } kCases[] = {
      {R"(D:\logs\2022-09-01.log)", false, R"(D:\logs\2022-09-01.log)"},
      {"\xEF\xBB\xBF\"D:\\logs\\2022-09-01.log\"", true, R"(D:\logs\2022-09-01.log)"},
      // "логи\сентябрь.log" in Windows-1251 stays; in UTF-8 it becomes that.
      {"\xEB\xEE\xE3\xE8\\\xF1\xE5\xED\xF2\xFF\xE1\xF0\xFC.log", false,
       "\xEB\xEE\xE3\xE8\\\xF1\xE5\xED\xF2\xFF\xE1\xF0\xFC.log"},
      {"\"логи\\сентябрь.log\"", false, "\xEB\xEE\xE3\xE8\\\xF1\xE5\xED\xF2\xFF\xE1\xF0\xFC.log"},
      {"日.log", false, "?.log"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.path, ListedLogPath(c.line, c.first_line));
  }
}

}  // namespace
}  // namespace airtally
