#include "edge/list_line.h"

#include <gtest/gtest.h>

namespace edge {
namespace {

TEST(ListLineTest, DropsByteOrderMarkOfTheFirstLineAndEveryQuote) {
  const struct {
    std::string_view line;
    bool first_line;
    std::string_view clean;
  } kCases[] = {
      {R"("D:\AIR\a.avi")", false, R"(D:\AIR\a.avi)"},
      {R"(D:\AIR\say "hi".avi)", false, R"(D:\AIR\say hi.avi)"},
      {R"(x");VirtualDub.SaveAVI("C:\\evil.avi");VirtualDub.Open(")", false,
       R"(x);VirtualDub.SaveAVI(C:\\evil.avi);VirtualDub.Open()"},
      {"\xEF\xBB\xBF\"a.log\"", true, "a.log"},
      // A mark after the start, or on a later line, is text of the path.
      {"\xEF\xBB\xBF.log", false, "\xEF\xBB\xBF.log"},
      {"a\xEF\xBB\xBF.log", true, "a\xEF\xBB\xBF.log"},
      {"\xEF\xBB", true, "\xEF\xBB"},
      {" a.log ", true, " a.log "},
      {"\"\"", false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.clean, CleanListLine(c.line, c.first_line));
  }
}

}  // namespace
}  // namespace edge
