// The 256-entry folding table and its use.
#include "airtally/fold_to_oem.h"

#include <array>
#include <cstring>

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

void FoldBytes(const char* raw, size_t size, char* folded) {
  // Sixteen bytes a step by the table's arithmetic: each row of sixteen
  // letters moves by its own distance, and Ё ё become ё.
  using Bytes = unsigned char __attribute__((vector_size(16)));
  const auto splat = [](unsigned char byte) { return Bytes{} + byte; };
  size_t at = 0;
  for (; at + sizeof(Bytes) <= size; at += sizeof(Bytes)) {
    Bytes bytes;
    std::memcpy(&bytes, raw + at, sizeof bytes);
    const Bytes row = bytes & splat(0xF0);
    // Distances modulo 256: -0x20, +0x10, -0x40, -0x10.
    const Bytes shift = ((row == splat(0xC0)) & splat(0xE0)) |
                        ((row == splat(0xD0)) & splat(0x10)) |
                        ((row == splat(0xE0)) & splat(0xC0)) | ((row == splat(0xF0)) & splat(0xF0));
    const Bytes yo = (bytes == splat(0xA8)) | (bytes == splat(0xB8));
    const Bytes out = ((bytes + shift) & ~yo) | (splat(0xF1) & yo);
    std::memcpy(folded + at, &out, sizeof out);
  }
  for (; at < size; ++at) folded[at] = static_cast<char>(FoldByte(raw[at]));
}

std::string FoldToOem(std::string_view text) {
  std::string folded(text.size(), '\0');
  FoldBytes(text.data(), text.size(), folded.data());
  return folded;
}

}  // namespace airtally
