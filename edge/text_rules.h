// The rules by which Windows text is read: what ends a line, which bytes
// are dropped and what ends the input. The line reader, the log scan's block
// search and its long-line path all call these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace edge {

// A line ends at LF or CR LF and the line end is not part of it; every other
// CR is dropped; a last line without a line end is still a line; lines have
// no length limit. A byte 0x1A at the start of a line (CRs aside) ends the
// input; inside a line it ends the line and the rest of that line up to its
// line end is skipped.
inline constexpr char kEndOfFileMark = 0x1A;

// Whether the byte at `at` of [data, data + stop) is one the rules act on: a
// 0x1A, or a CR that is not right before a LF. A line without such bytes is
// read as it stands, less the CR before its LF.
inline bool IsRuleByte(const char* data, size_t at, size_t stop) {
  return data[at] == kEndOfFileMark ||
         (data[at] == '\r' && (at + 1 == stop || data[at + 1] != '\n'));
}

// edge/text_rules_lanes.h says the same for a vector of bytes.

// Whether the line `raw` (its LF not included) ends the input: its first
// byte that is not a CR is a 0x1A.
inline bool EndsInput(std::string_view raw) {
  const size_t first = raw.find_first_not_of('\r');
  return first != std::string_view::npos && raw[first] == kEndOfFileMark;
}

// A line that holds no byte the rules act on, as it is read: without the CR
// before its LF (not included in `raw`).
inline std::string_view WithoutCrBeforeLf(std::string_view raw) {
  return !raw.empty() && raw.back() == '\r' ? raw.substr(0, raw.size() - 1) : raw;
}

// Whether ApplyLineRules leaves `bytes` (a line or a piece of one, no LF) as
// they are: they hold neither a CR nor a 0x1A.
inline bool UntouchedByRules(std::string_view bytes) {
  return bytes.find('\r') == std::string_view::npos &&
         bytes.find(kEndOfFileMark) == std::string_view::npos;
}

// The rules for the bytes of one line, or of a piece of a long line
// ([bytes, bytes + size), no LF), applied in place: every CR is dropped, and
// a 0x1A ends the line's text (`*cut` is set; the bytes after it are
// dropped). `started` tells whether earlier pieces of the line kept a byte;
// when none did and no byte but CR stands before the 0x1A, it ends the
// input instead (`*ends_input` is set). Returns the number of bytes kept.
size_t ApplyLineRules(char* bytes, size_t size, bool started, bool* cut, bool* ends_input);

}  // namespace edge
