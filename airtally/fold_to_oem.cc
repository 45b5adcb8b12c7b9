// The 256-entry folding table and its use.
#include "airtally/fold_to_oem.h"

#include <array>

namespace airtally {
namespace {

constexpr std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) {
    int folded = b;
    if (b >= 0xC0 && b <= 0xCF) {
      folded = b - 0x20;  // А-П
    } else if (b >= 0xD0 && b <= 0xDF) {
      folded = b + 0x10;  // Р-Я
    } else if (b >= 0xE0 && b <= 0xEF) {
      folded = b - 0x40;  // а-п
    } else if (b >= 0xF0) {
      folded = b - 0x10;  // р-я
    } else if (b == 0xA8 || b == 0xB8) {
      folded = 0xF1;  // Ё ё
    }
    table[b] = static_cast<unsigned char>(folded);
  }
  return table;
}

}  // namespace

constexpr std::array<unsigned char, 256> kFoldTable = MakeFoldTable();

// RawBytesFoldingTo has room for three.
constexpr bool AtMostThreeFoldToOne() {
  for (int folded = 0; folded < 256; ++folded) {
    int raw_bytes = 0;
    for (int raw = 0; raw < 256; ++raw) raw_bytes += kFoldTable[raw] == folded;
    if (raw_bytes > 3) return false;
  }
  return true;
}
static_assert(AtMostThreeFoldToOne());

std::array<char, 3> RawBytesFoldingTo(char folded) {
  std::array<char, 3> raw_bytes{};
  size_t found = 0;
  for (int raw = 0; raw < 256; ++raw) {
    if (kFoldTable[raw] == static_cast<unsigned char>(folded)) {
      raw_bytes[found++] = static_cast<char>(raw);
    }
  }
  for (; found < raw_bytes.size(); ++found) raw_bytes[found] = raw_bytes[0];
  return raw_bytes;
}

void FoldToOemInto(std::string_view text, std::string* folded) {
  folded->resize(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    (*folded)[i] = static_cast<char>(FoldByte(text[i]));
  }
}

std::string FoldToOem(std::string_view text) {
  std::string folded;
  FoldToOemInto(text, &folded);
  return folded;
}

}  // namespace airtally
