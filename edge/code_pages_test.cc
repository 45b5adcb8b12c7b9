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
  EXPECT_EQ("Ёлка", Cp866ToUtf8("\xF0\xAB\xAA\xA0"));
  EXPECT_EQ("─", Cp866ToUtf8("\xC4"));
}

TEST(CodePagesTest, ConsoleShowsControlBytesAsGlyphs) {
  using std::literals::string_view_literals::operator""sv;
  EXPECT_EQ("☺☻♥ ←]0;x• ⌂", Cp866ToUtf8("\x01\x02\x03\x00\x1B]0;x\x07 \x7F"sv));
  // Line ends and tabs keep their meaning.
  EXPECT_EQ("a\tb\r\n", Cp866ToUtf8("a\tb\r\n"));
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
    EXPECT_EQ(Cp1251ToUtf8(byte), Cp866ToUtf8(oem));
    ++kept;
  }
  // The 64 letters А-я, Ёё Єє Її Ўў, ° · № ¤ and the no-break space.
  EXPECT_EQ(77, kept);
  // Characters 866 lacks: the euro, a typographic quote, Serbian Ђ.
  EXPECT_EQ("???", Cp1251ToCp866("\x88\x93\x80"));
}

}  // namespace
}  // namespace edge
