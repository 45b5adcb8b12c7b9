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

// What tells a UTF-16 text without a byte-order mark from one of Windows
// code page bytes, which never holds a NUL as its second byte or after a
// line end: kFirstUnit, its first two bytes, a character (MayStartUtf16) and
// a NUL, the first unit of `cmd /u`'s little-endian text; kFirstUnitOrLineEnd
// also a line end as a unit, the bytes 0D 00 or 0A 00 at an even offset,
// before any CR or LF byte at an odd offset, as `cmd /u` writes a list whose
// first name starts with a Russian letter (Л is 1B 04) or whose first line
// is empty. A CR or LF byte at an even offset with no NUL after it is the
// low byte of a character (Њ is 0A 04) and tells nothing.
enum class Utf16Clues { kFirstUnit, kFirstUnitOrLineEnd };

// A line end further on than this many bytes tells nothing: no Windows path
// is longer than 32,767 UTF-16 units.
inline constexpr size_t kUtf16LineEndWithin = 64 * 1024;

// What the first bytes of a text tell: UTF-16, not UTF-16, or nothing yet
// (they are all of the text read so far, and more may tell).
enum class Utf16Verdict { kUtf16, kNotUtf16, kUndecided };

// What `bytes`, the start of a text, tell by a byte-order mark, FF FE
// (little-endian) or FE FF, or by `clues`; `*start` is set for kUtf16.
Utf16Verdict TellUtf16(std::string_view bytes, Utf16Clues clues, Utf16Start* start);

// True, with `*start` set, when the whole text `bytes` opens as UTF-16 by
// its mark, its first unit or a line end as a unit.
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
