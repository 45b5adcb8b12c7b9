// Case folding of Windows-1251 text to lowercase code page 866 text.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace airtally {

// Every Russian letter of `text` (Windows-1251: А-я, Ё and ё), capital or
// small, becomes the small letter's code page 866 byte; every other byte
// stays, the other Cyrillic letters among them. The result
// has the length of `text`, and byte k comes from byte k of `text` alone, so
// a position found in folded text is the position in the raw text too.
// Folding folded text again is not the same: fold raw text only.
std::string FoldToOem(std::string_view text);

// The same for `size` bytes at `raw`, into `folded`, which may be `raw`.
void FoldBytes(const char* raw, size_t size, char* folded);

// The folding of every byte value.
extern const std::array<unsigned char, 256> kFoldTable;

// The folding of one byte.
inline unsigned char FoldByte(char byte) { return kFoldTable[static_cast<unsigned char>(byte)]; }

// The raw bytes that fold to the folded byte `folded`: at most three (a
// capital letter, its small letter and the folded byte itself where no
// letter has it), the first repeated to fill the three. For vector filters
// that compare raw text against each of them.
std::array<char, 3> RawBytesFoldingTo(char folded);

// Whether `text` folds to `folded`, without folding it whole: for testing a
// folded marker at one place of a raw line.
inline bool FoldsTo(std::string_view text, std::string_view folded) {
  if (text.size() != folded.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (FoldByte(text[i]) != static_cast<unsigned char>(folded[i])) return false;
  }
  return true;
}

}  // namespace airtally
