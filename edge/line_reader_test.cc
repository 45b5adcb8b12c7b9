#include "edge/line_reader.h"

#include <gtest/gtest.h>

#include <random>

#include "edge/testing/byte_files.h"
#include "edge/testing/reference_lines.h"
#include "edge/testing/temp_dir.h"

namespace edge {
namespace {

using Lines = std::vector<std::string>;
using test_support::ReferenceLines;

class LineReaderTest : public ::testing::Test {
 protected:
  File Open(std::string_view bytes) { return test_support::OpenBytes(dir_, bytes); }

  Lines ReadAll(std::string_view bytes, size_t block_size) {
    File file = Open(bytes);
    LineReader reader(&file, block_size);
    Lines lines;
    for (;;) {
      bool at_end = false;
      EXPECT_EQ(kOk, reader.AtEnd(&at_end));
      if (at_end) return lines;
      std::string_view line;
      EXPECT_EQ(kOk, reader.ReadLine(&line));
      lines.emplace_back(line);
    }
  }

  // `bytes`, read in blocks of several sizes, give `lines` and are decoded
  // as UTF-16.
  void ExpectUtf16Lines(const Lines& lines, std::string_view bytes) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    for (size_t block : {1, 2, 3, 7, 4096}) {
      EXPECT_EQ(lines, ReadAll(bytes, block)) << "block " << block;
    }
    File file = Open(bytes);
    LineReader reader(&file, 16);
    bool at_end = false;
    ASSERT_EQ(kOk, reader.AtEnd(&at_end));
    EXPECT_TRUE(reader.decodes_utf16());
  }

  test_support::TempDir dir_;
};

TEST_F(LineReaderTest, Rules) {
  const struct {
    std::string_view bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"\n\n", {"", ""}},
      {"a\rb\n", {"ab"}},  // a lone CR is dropped
      {"Script\r take:\r\r\n", {"Script take:"}},
      {"a\x1A"
       "b\nc\n",
       {"a", "c"}},  // 0x1A ends its line
      {"a\n\x1A"
       "b\nc\n",
       {"a"}},  // 0x1A at a line start ends the input
      {"\x1A", {}},
      {"a\n\r\x1A"
       "b",
       {"a"}},
      {"a\n\r", {"a"}},
      // A NUL is a byte of the line, but as a text's second byte it marks
      // UTF-16 without a byte-order mark.
      {std::string_view("ab\0c\n", 5), {std::string("ab\0c", 4)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(c.lines, ReferenceLines(c.bytes));
    for (size_t block : {1, 2, 3, 7, 4096}) {
      EXPECT_EQ(c.lines, ReadAll(c.bytes, block)) << "block " << block;
    }
  }
}

TEST_F(LineReaderTest, AgreesWithReferenceOnRandomText) {
  std::mt19937 random(20261211);
  const char alphabet[] = {'a', 'b', '\r', '\n', 0x1A, ' ', '\xD0'};
  for (int round = 0; round < 300; ++round) {
    std::string bytes(random() % 60, 'a');
    // Special bytes are rare in real logs; keep most rounds mostly plain.
    const unsigned special = round % 3 == 0 ? 2 : 20;
    for (char& c : bytes) {
      c = random() % special == 0 ? alphabet[random() % sizeof alphabet]
                                  : alphabet[random() % 2 + (random() % 4 == 0 ? 3 : 0)];
    }
    SCOPED_TRACE(testing::PrintToString(bytes));
    const Lines expected = ReferenceLines(bytes);
    for (size_t block : {1, 2, 5, 16}) {
      ASSERT_EQ(expected, ReadAll(bytes, block)) << "block " << block;
    }
  }
}

// A list saved as "Unicode": the text rules hold for its characters.
TEST_F(LineReaderTest, Utf16TextIsDecodedBeforeTheRules) {
  const auto utf16 = [](std::u16string_view text, bool big_endian) {
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
      const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
      bytes += big_endian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
  };
  const struct {
    std::u16string_view text;
    Lines lines;
  } cases[] = {
      {u"", {}},
      {u"a.log\r\nД.log", {"a.log", "Д.log"}},
      {u"a\rb\n\n", {"ab", ""}},
      {u"a\x1A"
       u"b\nc\n\x1A"
       u"d\n",
       {"a", "c"}},
      {u"\u010A\n", {"Ċ"}},             // a unit whose low byte is LF
      {u"\xFEFFx", {"\xEF\xBB\xBFx"}},  // a second mark is text, for the list rules
  };
  for (const auto& c : cases) {
    for (bool big_endian : {false, true}) ExpectUtf16Lines(c.lines, utf16(c.text, big_endian));
  }
  // Mark-like bytes that are no mark stay bytes.
  EXPECT_EQ(Lines({"\xFF", "\xFE"}), ReadAll("\xFF\n\xFE", 1));
  EXPECT_EQ(Lines({"\xFF"}), ReadAll("\xFF", 1));
}

// `cmd /u /c dir /b > list.txt`: UTF-16 LE without a mark, known by its
// first character's NUL or by a line end's.
TEST_F(LineReaderTest, Utf16WithoutAMarkIsDecoded) {
  const auto utf16 = [](std::u16string_view text) {
    std::string bytes;
    for (char16_t unit : text) {
      bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    }
    return bytes;
  };
  const struct {
    std::u16string_view text;
    Lines lines;
  } cases[] = {
      {u"D:\\Д.log\r\nb\r\n", {"D:\\Д.log", "b"}},
      // Л is 1B 04, К 1A 04: no NUL second, and 1A is no end of the list.
      {u"Логи.log\r\nКадр.log\r\n", {"Логи.log", "Кадр.log"}},
      {u"\r\nЛ.log", {"", "Л.log"}},
      {u"\nЛ", {"", "Л"}},
      // Њ is 0A 04: a LF byte that ends no line.
      {u"Њ 1.log\r\nb\r\n", {"Њ 1.log", "b"}},
  };
  for (const auto& c : cases) ExpectUtf16Lines(c.lines, utf16(c.text));
  // Standard input that opens with an answer is told by its first unit
  // alone: a line end tells nothing there.
  File file = Open(utf16(u"\r\nЛ"));
  LineReader reader(&file, 16, Utf16Clues::kFirstUnit);
  std::string_view line;
  ASSERT_EQ(kOk, reader.ReadLine(&line));
  EXPECT_EQ(std::string_view("\0", 1), line);  // the CR without a LF after it dropped
  EXPECT_FALSE(reader.decodes_utf16());
}

// An 8-bit text is read as it was, a NUL after a line end aside.
TEST_F(LineReaderTest, EightBitTextWithLineEndsStaysBytes) {
  const struct {
    std::string_view bytes;
    Lines lines;
  } cases[] = {
      {"\xCB\xEE\xE3\r\n\xC4\r\n", {"\xCB\xEE\xE3", "\xC4"}},
      {"\xCB\xEE\r\n", {"\xCB\xEE"}},
      {"\r\n\xCB\xEE\n", {"", "\xCB\xEE"}},
      {"\xCB\xEE", {"\xCB\xEE"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    for (size_t block : {1, 2, 4096}) {
      EXPECT_EQ(c.lines, ReadAll(c.bytes, block)) << "block " << block;
    }
  }
}

TEST_F(LineReaderTest, LongLineGrowsTheBuffer) {
  const std::string line(100000, 'x');
  EXPECT_EQ(Lines({line, "y"}), ReadAll(line + "\r\ny", 64));
}

TEST_F(LineReaderTest, ReadAtEndGivesEmptyLineAndStaysAtEnd) {
  File file = Open(
      "a\n\x1A"
      "b\n");
  LineReader reader(&file, 4);
  std::string_view line;
  ASSERT_EQ(kOk, reader.ReadLine(&line));
  EXPECT_EQ("a", line);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(kOk, reader.ReadLine(&line));
    EXPECT_EQ("", line);
    bool at_end = false;
    ASSERT_EQ(kOk, reader.AtEnd(&at_end));
    EXPECT_TRUE(at_end);
  }
}

// A first line read without the end test before it (clipweld's first list
// line, airtally's answer): CRs and then 0x1A end the input there too.
TEST_F(LineReaderTest, CrsThenEndMarkReadFirstEndTheInput) {
  for (std::string_view bytes : {"\r\x1A"
                                 "0\r\nb\r\n",
                                 "\r\r\x1A\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    File file = Open(bytes);
    LineReader reader(&file, 4);
    std::string_view line;
    ASSERT_EQ(kOk, reader.ReadLine(&line));
    EXPECT_EQ("", line);
    bool at_end = false;
    ASSERT_EQ(kOk, reader.AtEnd(&at_end));
    EXPECT_TRUE(at_end);
  }
}

TEST_F(LineReaderTest, FailedReadIsPassedUp) {
  File closed;
  // Reading a handle that is not open fails with the invalid-handle error.
  LineReader reader(&closed, 16);
  bool at_end = false;
  EXPECT_EQ(kErrorInvalidHandle, reader.AtEnd(&at_end));
}

}  // namespace
}  // namespace edge
