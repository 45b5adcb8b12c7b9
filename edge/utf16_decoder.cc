// UTF-16 to UTF-8, piece by piece.
#include "edge/utf16_decoder.h"

#include "edge/code_pages.h"

namespace edge {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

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
  if (!unit) {
    const size_t line_end = bytes.substr(0, kUtf16LineEndWithin).find_first_of("\r\n");
    if (line_end == std::string_view::npos) {
      return bytes.size() < kUtf16LineEndWithin ? Utf16Verdict::kUndecided
                                                : Utf16Verdict::kNotUtf16;
    }
    if (line_end + 1 == bytes.size()) return Utf16Verdict::kUndecided;
    if (line_end % 2 != 0 || bytes[line_end + 1] != '\0') return Utf16Verdict::kNotUtf16;
  }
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
