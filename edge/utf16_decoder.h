// Decoding UTF-16 text that arrives in pieces, as a list saved as "Unicode"
// is read block by block.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace edge {

// The byte-order marks that open a UTF-16 text: FF FE (little-endian, what
// Notepad's "Unicode" and PowerShell's redirection write) and FE FF.
enum class Utf16Order { kLittleEndian, kBigEndian };

// True, with `*order` set, when `bytes` starts with one of those marks.
bool StartsWithUtf16Mark(std::string_view bytes, Utf16Order* order);

// UTF-16 bytes to UTF-8. A unit split between two pieces, or a surrogate
// pair, is decoded when its last byte arrives. A lone surrogate, and an odd
// byte at the end, become U+FFFD: no file name is spelt that way, and no
// code page has the character, so a name holding it names no file.
class Utf16Decoder {
 public:
  explicit Utf16Decoder(Utf16Order order) : order_(order) {}

  // Appends the UTF-8 of the next piece `bytes` to `*out`.
  void Decode(std::string_view bytes, std::string* out);
  // The input has ended: appends what still waits, as U+FFFD.
  void Finish(std::string* out);

 private:
  void DecodeUnit(uint16_t unit, std::string* out);

  Utf16Order order_;
  bool has_odd_byte_ = false;
  unsigned char odd_byte_ = 0;
  uint16_t high_surrogate_ = 0;  // 0: none waits
};

}  // namespace edge
