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
  const struct {
    std::string_view bytes;
    bool utf16;
    Utf16Order order;
    size_t mark_size;
  } kCases[] = {
      {"\xFF\xFEx", true, kLittleEndian, 2},
      {"\xFE\xFF", true, kBigEndian, 2},
      // `cmd /u`: a character and a NUL, no mark.
      {std::string_view("a\0b\0", 4), true, kLittleEndian, 0},
      {std::string_view("\xFF\0", 2), true, kLittleEndian, 0},
      {std::string_view("\0a", 2), false, kLittleEndian, 0},
      {std::string_view("\0\0", 2), false, kLittleEndian, 0},
      // A line end is no character that `dir` starts a list with.
      {std::string_view("\n\0", 2), false, kLittleEndian, 0},
      {std::string_view("\r\0", 2), false, kLittleEndian, 0},
      {std::string_view("ab\0", 3), false, kLittleEndian, 0},
      {"\xFF", false, kLittleEndian, 0},
      {"a", false, kLittleEndian, 0},
      {"\xEF\xBB\xBF", false, kLittleEndian, 0},
      {"x\xFF\xFE", false, kLittleEndian, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    Utf16Start start{};
    ASSERT_EQ(c.utf16, StartsAsUtf16(c.bytes, &start));
    if (!c.utf16) continue;
    EXPECT_EQ(c.order, start.order);
    EXPECT_EQ(c.mark_size, start.mark_size);
  }
}

}  // namespace
}  // namespace edge
