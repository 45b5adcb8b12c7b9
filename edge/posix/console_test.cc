// POSIX backend only: text on a terminal and the console text attribute as
// terminal escapes.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "edge/output_stream.h"
#include "edge/platform.h"
#include "edge/testing/temp_dir.h"

namespace edge {
namespace {

// The file "console" of `dir`, new, claiming to be a terminal or not.
File ConsoleFile(const test_support::TempDir& dir, bool is_terminal) {
  const std::string path = (dir.path() / "console").string();
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  EXPECT_GE(fd, 0);
  return File(fd, /*owned=*/true, is_terminal);
}

// Sets `attribute` and restores it on a handle of a file in `dir` that claims
// to be a terminal or not; returns what reached the file.
std::string Colour(const test_support::TempDir& dir, bool is_terminal, uint16_t attribute) {
  File console = ConsoleFile(dir, is_terminal);
  const uint16_t saved = SetConsoleAttribute(console, attribute);
  EXPECT_EQ(kOk, WriteToFile(console, "x"));
  RestoreConsoleAttribute(console, saved);
  EXPECT_EQ(kOk, CloseFile(console));
  return dir.Read("console");
}

TEST(ConsoleAttributeTest, ColoursOnlyATerminal) {
  test_support::TempDir dir;
  EXPECT_EQ("x", Colour(dir, false, 10));
  struct {
    uint16_t attribute;
    std::string_view shown;
  } cases[] = {
      {10, "\x1b[1;32mx\x1b[0m"},       // bright green
      {7, "\x1b[37mx\x1b[0m"},          // grey
      {0x1C, "\x1b[1;31;44mx\x1b[0m"},  // bright red on blue
      {0xE1, "\x1b[34;103mx\x1b[0m"},   // blue on bright yellow
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    EXPECT_EQ(c.shown, Colour(dir, true, c.attribute));
  }
}

// A log's echo line, a clip name and a folded take line, written as airtally
// writes them; returns what reached a file that claims to be a terminal or
// not.
std::string EchoedTexts(const test_support::TempDir& dir, bool is_terminal) {
  File console = ConsoleFile(dir, is_terminal);
  OutputStream output(&console, /*line_buffered=*/true);
  EXPECT_EQ(kOk, output.Write("* "));
  EXPECT_EQ(kOk, output.WriteLine("D:\\AIR\\\xCB\xEE\xE3\xE8\\a.log", CodePage::kCp1251));
  EXPECT_EQ(kOk, output.Write("\xAB\xAE\xA3\xA8 "));
  EXPECT_EQ(kOk, output.Write("\xCC\xE0\xE3\xED\xE8\xF2", CodePage::kCp1251));
  EXPECT_EQ(kOk, output.WriteLine(" \xAB\xAE\xA3\xA8"));
  EXPECT_EQ(kOk, output.Flush());
  EXPECT_EQ(kOk, CloseFile(console));
  return dir.Read("console");
}

TEST(ConsoleTextTest, ATerminalShowsEachTextInItsCodePage) {
  test_support::TempDir dir;
  EXPECT_EQ("* D:\\AIR\\Логи\\a.log\r\nлоги Магнит логи\r\n", EchoedTexts(dir, true));
  // A file or a pipe gets the bytes as they are.
  EXPECT_EQ(
      "* D:\\AIR\\\xCB\xEE\xE3\xE8\\a.log\r\n\xAB\xAE\xA3\xA8 \xCC\xE0\xE3\xED\xE8\xF2 "
      "\xAB\xAE\xA3\xA8\r\n",
      EchoedTexts(dir, false));
}

// A line in an attribute amid other text, written to a file in `dir` that
// claims to be a terminal or not; returns what reached the file.
std::string LineInAttribute(const test_support::TempDir& dir, bool is_terminal) {
  File console = ConsoleFile(dir, is_terminal);
  OutputStream output(&console, /*line_buffered=*/false);
  EXPECT_EQ(kOk, output.Write("a "));
  EXPECT_EQ(kOk, output.WriteLineInAttribute(14, {{"\xCB\xEE\xE3", CodePage::kCp1251}, {" \xAB"}}));
  EXPECT_EQ(kOk, output.WriteLine("b"));
  EXPECT_EQ(kOk, output.Flush());
  EXPECT_EQ(kOk, CloseFile(console));
  return dir.Read("console");
}

TEST(ConsoleTextTest, ALineInAnAttributeIsColouredAlone) {
  test_support::TempDir dir;
  EXPECT_EQ("a \x1b[1;33mЛог л\r\n\x1b[0mb\r\n", LineInAttribute(dir, true));
  EXPECT_EQ("a \xCB\xEE\xE3 \xAB\r\nb\r\n", LineInAttribute(dir, false));
}

TEST(ConsoleTextTest, ShownPathIsTheHostPath) {
  EXPECT_EQ("/tmp/airdesk/\xD0\xE0\xE1\xEE\xF7\xE8\xE9 \xF1\xF2\xEE\xEB",
            ShownPath("\\tmp\\airdesk\\\xD0\xE0\xE1\xEE\xF7\xE8\xE9 \xF1\xF2\xEE\xEB"));
}

}  // namespace
}  // namespace edge
