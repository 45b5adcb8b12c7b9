#include "edge/utf16_decoder.h"

#include <gtest/gtest.h>

namespace edge {
namespace {

using namespace std::literals;

// The UTF-8 of `bytes`, decoded in one piece and in pieces split at `split`.
std::string Decoded(std::string_view bytes, Utf16Order order, size_t split) {
  Utf16Decoder decoder(order);
  std::string out;
  for (size_t at = 0; at < bytes.size(); at += split) {
    decoder.Decode(bytes.substr(at, split), &out);
  }
  decoder.Finish(&out);
  return out;
}

TEST(Utf16DecoderTest, DecodesUnitsAndPairsWhereverThePiecesEnd) {
  using enum Utf16Order;
  const struct {
    std::string_view bytes;
    Utf16Order order;
    std::string_view utf8;
  } kCases[] = {
      {"a\0\r\0\n\0"sv, kLittleEndian, "a\r\n"},
      {"\0a\0\r\0\n"sv, kBigEndian, "a\r\n"},
      {"\x14\x04\x51\x04", kLittleEndian, "Дё"},
      {"\x04\x14\x04\x51", kBigEndian, "Дё"},
      // U+1F3AC as a surrogate pair.
      {"\x3C\xD8\xAC\xDF", kLittleEndian, "\xF0\x9F\x8E\xAC"},
      {"\0\0"sv, kLittleEndian, "\0"sv},
      // A unit whose low byte is LF is no line end.
      {"\x0A\x01", kLittleEndian, "Ċ"},
      // Lone surrogates and an odd last byte name no file.
      {"\x3C\xD8", kLittleEndian, "\xEF\xBF\xBD"},
      {"\x3C\xD8x\0"sv, kLittleEndian, "\xEF\xBF\xBDx"},
      {"\xAC\xDFx\0"sv, kLittleEndian, "\xEF\xBF\xBDx"},
      {"x\0y"sv, kLittleEndian, "x\xEF\xBF\xBD"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    for (size_t split : {1, 2, 3, 64}) {
      EXPECT_EQ(c.utf8, Decoded(c.bytes, c.order, split)) << "split " << split;
    }
  }
}

TEST(Utf16DecoderTest, HowATextOpensAsUtf16) {
  using enum Utf16Order;
  constexpr auto kYes = Utf16Verdict::kUtf16, kNo = Utf16Verdict::kNotUtf16,
                 kWait = Utf16Verdict::kUndecided;
  const struct {
    std::string_view bytes;
    Utf16Verdict by_unit;      // Utf16Clues::kFirstUnit
    Utf16Verdict by_line_end;  // Utf16Clues::kFirstUnitOrLineEnd
    Utf16Order order;
    size_t mark_size;
  } kCases[] = {
      {"\xFF\xFEx", kYes, kYes, kLittleEndian, 2},
      {"\xFE\xFF", kYes, kYes, kBigEndian, 2},
      // `cmd /u`: a character and a NUL, no mark.
      {"a\0b\0"sv, kYes, kYes, kLittleEndian, 0},
      {"\xFF\0"sv, kYes, kYes, kLittleEndian, 0},
      // ... or a first line end as a unit: "Л\r\n", an empty first line.
      {"\x1B\x04\r\0\n\0"sv, kNo, kYes, kLittleEndian, 0},
      {"\r\0\n\0"sv, kNo, kYes, kLittleEndian, 0},
      {"\n\0"sv, kNo, kYes, kLittleEndian, 0},
      {"\x1B\x04\x1B\x04\n\0"sv, kNo, kYes, kLittleEndian, 0},
      // A character whose unit's low byte is CR or LF hides no line end:
      // "Њ\r\n" (0A 04), "ЛЍ\n" (0D 04), "Л\u200D\n", "Л－\r" (0D FF).
      {"\x0A\x04\r\0\n\0"sv, kNo, kYes, kLittleEndian, 0},
      {"\x1B\x04\x0D\x04\n\0"sv, kNo, kYes, kLittleEndian, 0},
      {"\x1B\x04\x0D\x20\n\0"sv, kNo, kYes, kLittleEndian, 0},
      {"\x1B\x04\x0D\xFF\r\0"sv, kNo, kYes, kLittleEndian, 0},
      // 8-bit text: a CR or LF at an odd offset before any line end as a
      // unit. In CR LF text one byte of each pair is at an odd offset.
      {"\xCB\xEE\xE3\n\0"sv, kNo, kNo, kLittleEndian, 0},
      {"\xCB\xEE\r\n\0\0"sv, kNo, kNo, kLittleEndian, 0},
      {"\xCB\r\n\n\0"sv, kNo, kNo, kLittleEndian, 0},
      {"\0a\r\n"sv, kNo, kNo, kLittleEndian, 0},
      {"\xCB\xEE\r\n\xCB\r\n\0"sv, kNo, kNo, kLittleEndian, 0},
      {"\xCB\n\xCB\xEE\n\0"sv, kNo, kNo, kLittleEndian, 0},
      {"\xCB\xEE\n\xCB\xEE\n\0"sv, kNo, kNo, kLittleEndian, 0},
      {"\xCB\xEE\r\xCB\xE3\r\0"sv, kNo, kNo, kLittleEndian, 0},
      // ... but one whose line ends all stand at even offsets is read as
      // UTF-16 once one is followed by a NUL (no Windows tool writes it).
      {"\xCB\xEE\n\xCB\n\0"sv, kNo, kYes, kLittleEndian, 0},
      // An LF-only 8-bit text whose every line end so far is at an even
      // offset with no NUL after it waits for the next one.
      {"\xCB\xEE\n\xCB\xEE\xE3"sv, kNo, kWait, kLittleEndian, 0},
      // Not yet told: the first unit, or the byte after the first line end,
      // has not come.
      {"", kWait, kWait, kLittleEndian, 0},
      {"a", kWait, kWait, kLittleEndian, 0},
      {"\xFF", kWait, kWait, kLittleEndian, 0},
      {"\0\0"sv, kNo, kWait, kLittleEndian, 0},
      {"\n", kNo, kWait, kLittleEndian, 0},
      {"\xCB\xEE\r", kNo, kWait, kLittleEndian, 0},
      {"\xCB\xEE\xE3", kNo, kWait, kLittleEndian, 0},
      {"\xEF\xBB\xBF", kNo, kWait, kLittleEndian, 0},
      {"x\xFF\xFE", kNo, kWait, kLittleEndian, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    Utf16Start start{};
    EXPECT_EQ(c.by_unit, TellUtf16(c.bytes, Utf16Clues::kFirstUnit, &start));
    ASSERT_EQ(c.by_line_end, TellUtf16(c.bytes, Utf16Clues::kFirstUnitOrLineEnd, &start));
    // The whole text: what has not told by its end is no UTF-16.
    EXPECT_EQ(c.by_line_end == kYes, StartsAsUtf16(c.bytes, &start));
    if (c.by_line_end != kYes) continue;
    EXPECT_EQ(c.order, start.order);
    EXPECT_EQ(c.mark_size, start.mark_size);
  }
}

// A line end past the longest Windows path tells nothing.
TEST(Utf16DecoderTest, OnlyANearLineEndTells) {
  Utf16Start start{};
  std::string bytes(kUtf16LineEndWithin - 2, 'x');
  EXPECT_EQ(Utf16Verdict::kUndecided, TellUtf16(bytes, Utf16Clues::kFirstUnitOrLineEnd, &start));
  bytes += "\n\0"sv;
  EXPECT_EQ(Utf16Verdict::kUtf16, TellUtf16(bytes, Utf16Clues::kFirstUnitOrLineEnd, &start));
  bytes.insert(0, 2, 'x');
  EXPECT_EQ(Utf16Verdict::kNotUtf16, TellUtf16(bytes, Utf16Clues::kFirstUnitOrLineEnd, &start));
}

// A text of exactly the bound with no line end is told at once: the next
// byte of a pipe may be a long time coming.
TEST(Utf16DecoderTest, ATextOfTheBoundIsToldAtOnce) {
  Utf16Start start{};
  const std::string bytes(kUtf16LineEndWithin, 'x');
  EXPECT_EQ(Utf16Verdict::kNotUtf16, TellUtf16(bytes, Utf16Clues::kFirstUnitOrLineEnd, &start));
  EXPECT_EQ(Utf16Verdict::kUndecided,
            TellUtf16(std::string_view(bytes).substr(1), Utf16Clues::kFirstUnitOrLineEnd, &start));
}

}  // namespace
}  // namespace edge
