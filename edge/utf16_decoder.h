// Decoding UTF-16 text that arrives in pieces, as a list saved as "Unicode"
// is read block by block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace edge {

// The byte orders of UTF-16: little-endian (what Notepad's "Unicode",
// PowerShell's redirection and `cmd /u` write) and big-endian.
enum class Utf16Order { kLittleEndian, kBigEndian };

// How a UTF-16 text opens: its order, and the size of the byte-order mark
// before its first character (0 for none).
struct Utf16Start {
  Utf16Order order;
  size_t mark_size;
};

// Whether a text whose first byte is `byte` may be UTF-16, so that its
// second byte tells: any byte but a NUL and a line end. A terminal hands an
// empty line over as its line end alone, with no second byte to wait for.
bool MayStartUtf16(char byte);

// True, with `*start` set, when `bytes` opens as UTF-16: with a byte-order
// mark, FF FE (little-endian) or FE FF, or with a character (MayStartUtf16)
// and a NUL, the first unit of `cmd /u`'s little-endian text, which has no
// mark. A text of Windows code page bytes never holds a NUL as its second
// byte.
bool StartsAsUtf16(std::string_view bytes, Utf16Start* start);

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
