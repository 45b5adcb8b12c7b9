// The 256-entry folding table and its use.
#include "airtally/fold_to_oem.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "edge/code_page_tables.h"

namespace airtally {
namespace {

// The code page 866 byte of `code_point`, which that code page has.
constexpr unsigned char Cp866ByteOf(char16_t code_point) {
  size_t at = 0;
  while (edge::kCp866Upper[at] != code_point) ++at;
  return static_cast<unsigned char>(0x80 + at);
}

// Every byte stays but a Russian letter of Windows-1251 (А-я, Ё and ё),
// which becomes its small letter's code page 866 byte.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (size_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = static_cast<unsigned char>(byte);
    if (byte < 0x80) continue;
    const char16_t letter = edge::kCp1251Upper[byte - 0x80];
    if (letter >= u'А' && letter <= u'Я') {
      table[byte] = Cp866ByteOf(letter - u'А' + u'а');
    } else if ((letter >= u'а' && letter <= u'я') || letter == u'ё') {
      table[byte] = Cp866ByteOf(letter);
    } else if (letter == u'Ё') {
      table[byte] = Cp866ByteOf(u'ё');
    }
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

// FoldBytes copies words of bytes below 0x80 as they stand.
constexpr bool KeepsBytesBelow0x80() {
  for (int byte = 0; byte < 0x80; ++byte) {
    if (kFoldTable[byte] != byte) return false;
  }
  return true;
}
static_assert(KeepsBytesBelow0x80());

void FoldBytes(const char* raw, size_t size, char* folded) {
  // A search echoes its take lines folded, and their first half or so is
  // ASCII: eight such bytes a step cost an eighth of their folding.
  constexpr uint64_t kHighBits = 0x8080808080808080;
  size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    uint64_t word;
    std::memcpy(&word, raw + at, sizeof word);
    if ((word & kHighBits) == 0) {
      std::memcpy(folded + at, &word, sizeof word);
      continue;
    }
    for (size_t i = at; i < at + 8; ++i) folded[i] = static_cast<char>(FoldByte(raw[i]));
  }
  for (; at < size; ++at) folded[at] = static_cast<char>(FoldByte(raw[at]));
}

std::string FoldToOem(std::string_view text) {
  std::string folded(text.size(), '\0');
  FoldBytes(text.data(), text.size(), folded.data());
  return folded;
}

}  // namespace airtally
