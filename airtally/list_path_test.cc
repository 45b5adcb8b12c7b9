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
    bool first_line;
    std::string path;
  } kCases[] = {
      {R"(D:\logs\2022-09-01.log)", false, R"(D:\logs\2022-09-01.log)"},
      {"\xEF\xBB\xBF\"D:\\logs\\2022-09-01.log\"", true, R"(D:\logs\2022-09-01.log)"},
      // Russian names in Windows-1251 stay; in UTF-8 they become that.
      {russian, false, russian},
      {"\"логи\\сентябрь.log\"", false, russian},
      {"日.log", false, "?.log"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.path, ListedLogPath(c.line, c.first_line));
  }
}

}  // namespace
}  // namespace airtally
