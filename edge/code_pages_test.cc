#include "edge/code_pages.h"

#include <gtest/gtest.h>

namespace edge {
namespace {

TEST(CodePagesTest, Cp1251RoundTripsThroughUtf8) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string back;
  ASSERT_TRUE(Utf8ToCp1251(Cp1251ToUtf8(all), &back));
  EXPECT_EQ(all, back);
}

TEST(CodePagesTest, Cp1251RoundTripsThroughUtf16) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::u16string wide = Cp1251ToUtf16(all);
  EXPECT_EQ(all.size(), wide.size());
  EXPECT_EQ(all, Utf16ToCp1251(wide));
}

TEST(CodePagesTest, Utf16WithoutCp1251FormBecomesQuestionMark) {
  const struct {
    std::u16string_view wide;
    std::string_view cp1251;
  } kCases[] = {
      {u"Отчёт_№1.xls",
       "\xCE\xF2\xF7\xB8\xF2_\xB9"
       "1.xls"},
      // Best fit would give the look-alikes e, A, fi and ".
      {u"café Ä ﬁ „“", "caf? ? ? \x84\x93"},
      {u"中文", "??"},
      {u"a\U0001F600b", "a?b"},   // a surrogate pair is one character
      {u"\xD800x\xDC00", "?x?"},  // lone surrogates
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cp1251);
    EXPECT_EQ(c.cp1251, Utf16ToCp1251(c.wide));
  }
}

TEST(CodePagesTest, KnownLetters) {
  EXPECT_EQ("Ёлка №1", Cp1251ToUtf8("\xA8\xEB\xEA\xE0 \xB9\x31"));
  EXPECT_EQ(u"Ёлка №1", Cp1251ToUtf16("\xA8\xEB\xEA\xE0 \xB9\x31"));
  EXPECT_EQ("Ёлка №1 └┘■", Cp866ToUtf8("\xF0\xAB\xAA\xA0 \xFC\x31 \xC0\xD9\xFE"));
}

TEST(CodePagesTest, ConsoleShowsEachTextInItsCodePage) {
  struct {
    CodePage code_page;
    std::string_view bytes;
    std::string_view shown;
  } cases[] = {
      {CodePage::kCp866, "\xF0\xAB\xAA\xA0", "Ёлка"},
      {CodePage::kCp866, "\xC4", "─"},
      {CodePage::kCp1251, "D:\\AIR\\\xCB\xEE\xE3\xE8\\", "D:\\AIR\\Логи\\"},
      {CodePage::kCp1251, "\xC3\xE0\xF1\xF2\xF0\xEE\xED\xEE\xEC", "Гастроном"},
      // The same bytes in the other code page: what a console showed before.
      {CodePage::kCp866, "\xCB\xEE\xE3\xE8", "╦юуш"},
      {CodePage::kCp1251, "\xA8\xB8 \xB9 \x93\x88\x94", "Ёё № “€”"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(c.shown, ConsoleUtf8(c.code_page, c.bytes));
  }
}

TEST(CodePagesTest, ConsoleShowsControlBytesAsGlyphs) {
  using std::literals::string_view_literals::operator""sv;
  for (CodePage code_page : {CodePage::kCp866, CodePage::kCp1251}) {
    EXPECT_EQ("☺☻♥ ←]0;x• ⌂", ConsoleUtf8(code_page, "\x01\x02\x03\x00\x1B]0;x\x07 \x7F"sv));
    // Line ends and tabs keep their meaning.
    EXPECT_EQ("a\tb\r\n", ConsoleUtf8(code_page, "a\tb\r\n"));
  }
}

// No byte of either code page reaches a terminal as a control character
// (C0, DEL or C1, such as U+009B, an escape sequence's start), other than the
// line ends and the tab.
TEST(CodePagesTest, NoConsoleGlyphIsAControl) {
  for (CodePage code_page : {CodePage::kCp866, CodePage::kCp1251}) {
    for (int b = 0; b < 0x100; ++b) {
      SCOPED_TRACE(b);
      const char32_t glyph = ConsoleGlyph(code_page, static_cast<unsigned char>(b));
      if (glyph == U'\t' || glyph == U'\n' || glyph == U'\r') continue;
      EXPECT_TRUE(glyph >= 0xA0 || (glyph >= 0x20 && glyph < 0x7F));
    }
  }
}

TEST(CodePagesTest, Utf8WithoutCp1251FormBecomesQuestionMark) {
  std::string out;
  ASSERT_TRUE(Utf8ToCp1251("a中ї", &out));
  EXPECT_EQ("a?\xBF", out);
}

TEST(CodePagesTest, InvalidUtf8IsRefused) {
  std::string out = "kept";
  for (const char* bad : {"\xC0\xAF", "\xD0", "\xED\xA0\x80", "\xFF", "a\x80"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Utf8ToCp1251(bad, &out));
    EXPECT_EQ("kept", out);
  }
}

TEST(CodePagesTest, Utf8Validity) {
  for (const char* good : {"", "a", "Ёлка", "€", "\xF0\x9F\x98\x80"}) {
    EXPECT_TRUE(IsUtf8(good)) << good;
  }
  for (const char* bad : {"\xC0\xAF", "\xD0", "\xED\xA0\x80", "\xFF", "a\x80", "\xD1\xD1"}) {
    EXPECT_FALSE(IsUtf8(bad)) << bad;
  }
}

TEST(CodePagesTest, Cp1251ToCp866KeepsCase) {
  EXPECT_EQ("\x91\x91", Cp1251ToCp866("\xD1\xD1"));                          // СС
  EXPECT_EQ("\xED\xE4\xA8\xE0.exe", Cp1251ToCp866("\xFD\xF4\xE8\xF0.exe"));  // эфир.exe
  EXPECT_EQ("\xF0\xF1 \xFC", Cp1251ToCp866("\xA8\xB8 \xB9"));                // Ёё №
  EXPECT_EQ("'1 ' x:\\", Cp1251ToCp866("'1 ' x:\\"));
}

TEST(CodePagesTest, Cp1251ToCp866ShowsTheSameCharacterOrAQuestionMark) {
  int kept = 0;
  for (int b = 0x80; b < 0x100; ++b) {
    SCOPED_TRACE(b);
    const std::string byte(1, static_cast<char>(b));
    const std::string oem = Cp1251ToCp866(byte);
    ASSERT_EQ(1u, oem.size());
    if (oem == "?") continue;
    EXPECT_EQ(Cp1251ToUtf8(byte), ConsoleUtf8(CodePage::kCp866, oem));
    ++kept;
  }
  // The 64 letters А-я, Ёё Єє Її Ўў, ° · № ¤ and the no-break space.
  EXPECT_EQ(77, kept);
  // Characters 866 lacks: the euro, a typographic quote, Serbian Ђ.
  EXPECT_EQ("???", Cp1251ToCp866("\x88\x93\x80"));
}

// `dir /b > list.txt` names: Russian and Ukrainian letters and № kept, case
// and all; box lines, which 1251 lacks, become '?'.
TEST(CodePagesTest, Cp866ToCp1251ReversesCp1251ToCp866) {
  EXPECT_EQ("\xC4\xEE\xEC \xA8\xB8.log", Cp866ToCp1251("\x84\xAE\xAC \xF0\xF1.log"));  // Дом Ёё
  EXPECT_EQ("\xB9\xAA\xBA\xAF\xBF\xA1\xA2", Cp866ToCp1251("\xFC\xF2\xF3\xF4\xF5\xF6\xF7"));
  EXPECT_EQ("?? x", Cp866ToCp1251("\xB0\xC4 x"));
  for (int b = 0x80; b < 0x100; ++b) {
    SCOPED_TRACE(b);
    const std::string byte(1, static_cast<char>(b));
    const std::string oem = Cp1251ToCp866(byte);
    if (oem == "?") continue;
    EXPECT_EQ(byte, Cp866ToCp1251(oem));
  }
}

}  // namespace
}  // namespace edge
