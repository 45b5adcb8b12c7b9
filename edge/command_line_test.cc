/*
 * Checks SplitCommandLine against typed command lines, and AsksForHelp against argument lists.
 * ExpectSplit compares the whole list of words and traces the line, so a failing case names its
 * input.
 */
#include "edge/command_line.h"

#include <gtest/gtest.h>

namespace edge {
namespace {

void ExpectSplit(std::string_view command_line, const std::vector<std::string>& words) {
  SCOPED_TRACE(command_line);
  EXPECT_EQ(words, SplitCommandLine(command_line));
}

TEST(CommandLineTest, Splits) {
  ExpectSplit("", {});
  ExpectSplit("   \t ", {});
  ExpectSplit("prog", {"prog"});
  ExpectSplit("prog a  b\tc", {"prog", "a", "b", "c"});
  // The literal is cut after each hex escape: "\x01a" would read a as a further hex digit of the
  // same escape.
  ExpectSplit(
      "prog \x01"
      "a\x1F"
      "b",
      {"prog", "a", "b"});
  ExpectSplit(R"(prog "a b" c)", {"prog", "a b", "c"});
  ExpectSplit(R"(prog x"a b"y)", {"prog", "xa by"});
  ExpectSplit(R"(prog "list"".txt")", {"prog", "list.txt"});
  // A backslash before a closing quote is ordinary, so "D:\out\" ends at its quote and keeps the
  // backslash.
  ExpectSplit(R"(prog C:\dir\ "D:\out\")", {"prog", R"(C:\dir\)", R"(D:\out\)"});
  ExpectSplit(R"(prog list.txt "")", {"prog", "list.txt"});
  ExpectSplit(R"(prog "" list.txt)", {"prog", "list.txt"});
  ExpectSplit(R"(prog """" "" a)", {"prog", "a"});
  ExpectSplit(R"(prog ""a)", {"prog", "a"});
  ExpectSplit(R"(prog a"")", {"prog", "a"});
  ExpectSplit(R"(prog " ")", {"prog", " "});
  ExpectSplit(R"(prog "unclosed stretch)", {"prog", "unclosed stretch"});
  // A lone quote at the end reads only an empty word, which ends the list without adding one.
  ExpectSplit(R"(prog a ")", {"prog", "a"});
  // Windows-1251 bytes above 32 are word characters like any other.
  ExpectSplit("prog \xD0\xE5\xEA\xEB\xE0\xEC\xE0", {"prog", "\xD0\xE5\xEA\xEB\xE0\xEC\xE0"});
}

// The explicit length 8 keeps the NUL in the view; the words end at it, so b is never read.
TEST(CommandLineTest, EndsAtNul) { ExpectSplit(std::string_view("prog a\0b", 8), {"prog", "a"}); }

TEST(CommandLineTest, AsksForHelpByTheFirstArgumentAlone) {
  for (const char* help : {"/?", "-?", "-h", "--help"}) {
    EXPECT_TRUE(AsksForHelp({"prog", help})) << help;
    EXPECT_TRUE(AsksForHelp({"prog", help, "x"})) << help;
    // The help word in second place does not count: only arguments[1] is looked at.
    EXPECT_FALSE(AsksForHelp({"prog", "list.txt", help})) << help;
  }
  for (const char* list : {"/h", "-H", "--HELP", "/? ", "?", "-help"}) {
    EXPECT_FALSE(AsksForHelp({"prog", list})) << list;
  }
  EXPECT_FALSE(AsksForHelp({"prog"}));
}

}  // namespace
}  // namespace edge
