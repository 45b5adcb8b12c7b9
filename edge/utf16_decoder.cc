// UTF-16 to UTF-8, piece by piece.
#include "edge/utf16_decoder.h"

#include "edge/code_pages.h"

namespace edge {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// kFirstUnitOrLineEnd's second clue. Each CR or LF byte at an even offset
// is the low byte of a unit: a line end when a NUL follows, else a character
// such as Њ (0A 04), which hides no line end. One at an odd offset is no
// unit's low byte, as one of every 8-bit CR LF pair is.
Utf16Verdict TellByLineEnd(std::string_view bytes, Utf16Start* start) {
  const std::string_view near = bytes.substr(0, kUtf16LineEndWithin);
  for (size_t at = near.find_first_of("\r\n"); at != std::string_view::npos;
       at = near.find_first_of("\r\n", at + 1)) {
    if (at % 2 != 0) return Utf16Verdict::kNotUtf16;
    if (at + 1 == bytes.size()) return Utf16Verdict::kUndecided;
    if (bytes[at + 1] == '\0') {
      *start = {Utf16Order::kLittleEndian, 0};
      return Utf16Verdict::kUtf16;
    }
  }
  // Within the bound the answer is final once the bound is reached, so that
  // a list of exactly that size waits for nothing more.
  return bytes.size() < kUtf16LineEndWithin ? Utf16Verdict::kUndecided : Utf16Verdict::kNotUtf16;
}

}  // namespace

bool MayStartUtf16(char byte) { return byte != '\0' && byte != '\n' && byte != '\r'; }

Utf16Verdict TellUtf16(std::string_view bytes, Utf16Clues clues, Utf16Start* start) {
  // A mark or a first unit not whole yet.
  if (bytes.size() < 2 && (bytes.empty() || MayStartUtf16(bytes[0]))) {
    return Utf16Verdict::kUndecided;
  }
  if (bytes.starts_with("\xFF\xFE")) {
    *start = {Utf16Order::kLittleEndian, 2};
    return Utf16Verdict::kUtf16;
  }
  if (bytes.starts_with("\xFE\xFF")) {
    *start = {Utf16Order::kBigEndian, 2};
    return Utf16Verdict::kUtf16;
  }
  const bool unit = bytes.size() >= 2 && MayStartUtf16(bytes[0]) && bytes[1] == '\0';
  if (!unit && clues == Utf16Clues::kFirstUnit) return Utf16Verdict::kNotUtf16;
  if (!unit) return TellByLineEnd(bytes, start);
  *start = {Utf16Order::kLittleEndian, 0};
  return Utf16Verdict::kUtf16;
}

bool StartsAsUtf16(std::string_view bytes, Utf16Start* start) {
  return TellUtf16(bytes, Utf16Clues::kFirstUnitOrLineEnd, start) == Utf16Verdict::kUtf16;
}

void Utf16Decoder::DecodeUnit(uint16_t unit, std::string* out) {
  if (high_surrogate_ != 0) {
    if (IsLowSurrogate(unit)) {
      AppendUtf8(0x10000 + ((high_surrogate_ - 0xD800u) << 10) + (unit - 0xDC00u), out);
      high_surrogate_ = 0;
      return;
    }
    AppendUtf8(kReplacement, out);
    high_surrogate_ = 0;
  }
  if (IsHighSurrogate(unit)) {
    high_surrogate_ = unit;
  } else {
    AppendUtf8(IsLowSurrogate(unit) ? kReplacement : unit, out);
  }
}

void Utf16Decoder::Decode(std::string_view bytes, std::string* out) {
  out->reserve(out->size() + bytes.size() * 3 / 2 + 4);
  size_t at = 0;
  while (at < bytes.size()) {
    unsigned char first = 0;
    if (has_odd_byte_) {
      first = odd_byte_;
      has_odd_byte_ = false;
    } else {
      first = static_cast<unsigned char>(bytes[at++]);
      if (at == bytes.size()) {
        has_odd_byte_ = true;
        odd_byte_ = first;
        return;
      }
    }
    const auto second = static_cast<unsigned char>(bytes[at++]);
    DecodeUnit(static_cast<uint16_t>(order_ == Utf16Order::kLittleEndian ? first | second << 8
                                                                         : first << 8 | second),
               out);
  }
}

void Utf16Decoder::Finish(std::string* out) {
  if (high_surrogate_ != 0) AppendUtf8(kReplacement, out);
  if (has_odd_byte_) AppendUtf8(kReplacement, out);
  high_surrogate_ = 0;
  has_odd_byte_ = false;
}

}  // namespace edge
