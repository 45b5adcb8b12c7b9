// The rules by which Windows text is read, in one place: what ends a line,
// which bytes are dropped and what ends the input. The line reader and the
// log scan's block search both follow them.
#pragma once

#include <cstddef>
#include <cstdint>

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

// The rules for the bytes of one line, or of a piece of a long line
// ([bytes, bytes + size), no LF), applied in place: every CR is dropped, and
// a 0x1A ends the line's text (`*cut` is set; the bytes after it are
// dropped). `started` tells whether earlier pieces of the line kept a byte;
// when none did and no byte but CR stands before the 0x1A, it ends the
// input instead (`*ends_input` is set). Returns the number of bytes kept.
size_t ApplyLineRules(char* bytes, size_t size, bool started, bool* cut, bool* ends_input);

}  // namespace edge
