// Tests only: the scan's rules, plainly.
#include "airtally/testing/plain_rules.h"

namespace airtally::test_support {
namespace {

// The value of c in base 16, where a-f and A-F also count, or in base 10 for any other base;
// nothing for any other character.
std::optional<int64_t> Digit(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

char PlainFoldByte(char raw) {
  const int byte = static_cast<unsigned char>(raw);
  int folded = byte;
  // The ranges do not overlap, so at most one shift applies: 0xC1 less 0x20 gives 0xA1, and 0xD0
  // plus 0x10 gives 0xE0; 0xA8 and 0xB8 lie outside them all.
  if (byte >= 0xC0 && byte <= 0xCF) folded = byte - 0x20;
  if (byte >= 0xD0 && byte <= 0xDF) folded = byte + 0x10;
  if (byte >= 0xE0 && byte <= 0xEF) folded = byte - 0x40;
  if (byte >= 0xF0) folded = byte - 0x10;
  if (byte == 0xA8 || byte == 0xB8) folded = 0xF1;
  return static_cast<char>(folded);
}

std::string PlainFold(std::string_view raw) {
  std::string folded;
  for (char c : raw) folded.push_back(PlainFoldByte(c));
  return folded;
}

bool PlainIsTakeLine(std::string_view line) {
  return line.find(kPlainTakeMark) != std::string_view::npos &&
         line.find(kPlainMovieMark) != std::string_view::npos;
}

std::optional<size_t> PlainDuration(std::string_view line) {
  // With i the 1-based place of the field's end, as the rule counts.
  for (size_t i = line.size(); i >= 9; --i) {
    // Only the blank and the two colons are tested, never the digits: for " 00:00:30" (size 9),
    // i=9 checks bytes 6, 3 and 0 and gives 8. A line under 9 bytes never enters the loop.
    if (line[i - 2 - 1] == ':' && line[i - 5 - 1] == ':' && line[i - 8 - 1] == ' ') return i - 1;
  }
  return std::nullopt;
}

TakeLineMap PlainMap(std::string_view line) {
  TakeLineMap map = {{0, 0}, {0, 0}};
  // Byte i is bit i%64 of word i/64, so byte 70 sets bit 6 of the second word; bytes from 128 on
  // are not noted.
  for (size_t i = 0; i < line.size() && i < 128; ++i) {
    const uint64_t bit = uint64_t{1} << (i % 64);
    if (line[i] == '\\') map.backslashes[i / 64] |= bit;
    // A blank is noted only when its whole nine-byte field fits in the line, which is
    // PlainDuration's test seen from the field's start.
    if (i + 9 <= line.size() && line[i] == ' ' && line[i + 3] == ':' && line[i + 6] == ':') {
      map.duration_blanks[i / 64] |= bit;
    }
  }
  return map;
}

PlainMarkers PlainFindMarkers(std::string_view line) {
  // The line and each marker are both folded, so a match ignores the case differences the fold
  // merges. Folding keeps one byte per byte, so the place found in the folded line is also the
  // place in the raw line.
  const std::string folded = PlainFold(line);
  const auto holds = [&](std::string_view marker) {
    return folded.find(PlainFold(marker)) != std::string::npos;
  };
  PlainMarkers markers;
  markers.announcer = holds(kPlainAnnouncer);
  markers.block_end = holds(kPlainProgramme) || holds(kPlainCredits);
  markers.advertising = folded.find(PlainFold(kPlainAdvertising));
  return markers;
}

std::string_view PlainTail(std::string_view key) {
  const size_t slash = key.rfind('\\');
  // The tail keeps the backslash itself.
  return slash == std::string_view::npos ? key : key.substr(slash);
}

std::optional<int64_t> PlainFieldValue(std::string_view field) {
  if (field.size() == 1) return Digit(field[0], 10);
  if (field.size() != 2) return std::nullopt;
  const char first = field[0];
  const auto second = Digit(field[1], 10);
  // For example, "07" gives 7, " 7" gives 7, "-3" gives -3 and "xF" gives 15. "7 " gives nothing,
  // because every two-character form needs a digit second.
  if (const auto tens = Digit(first, 10); tens && second) return *tens * 10 + *second;
  if ((first == ' ' || first == '+') && second) return second;
  if (first == '-' && second) return -*second;
  if (first == '$' || first == 'x' || first == 'X') return Digit(field[1], 16);
  return std::nullopt;
}

}  // namespace airtally::test_support
