// What a take line is and the parts of it that the counts read.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace airtally {

// Whether the `mark.size()` bytes at `at` are `mark`'s: the whole compare
// after the pair filter (MarkPair of edge/byte_lanes.h) of every search for
// a mark. The marks are 7 to 12 bytes: two overlapping loads of a word each
// side compare them, where a library call would cost more than the
// comparison (under Wine it is msvcrt's byte loop). Always inlined, so that
// each use compares with a constant mark: as a call of its own it cost every
// candidate place.
[[gnu::always_inline]] inline bool IsMarkAt(const char* at, std::string_view mark) {
  const size_t size = mark.size();
  const auto same = [&](size_t from, size_t width) __attribute__((always_inline)) {
    uint64_t a = 0, b = 0;
    std::memcpy(&a, at + from, width);
    std::memcpy(&b, mark.data() + from, width);
    return a == b;
  };
  if (size >= 8 && size <= 16) return same(0, 8) && same(size - 8, 8);
  if (size >= 4 && size < 8) return same(0, 4) && same(size - 4, 4);
  return std::equal(mark.begin(), mark.end(), at);
}

// Whether a log line records a clip taken to air: it holds "Script take:"
// and " movie ", case-sensitively, anywhere.
bool IsTakeLine(std::string_view line);

// The same for a line that holds the take mark at `take_at`: whether it
// holds the movie mark too. The marks cannot overlap, so the movie mark
// is looked for after the take mark, then before it.
bool HoldsMovieMark(std::string_view line, size_t take_at);

// Whether a line too long to be held whole, seen a piece at a time, may be
// a take line: whether it holds both marks, each perhaps across two pieces.
// Only the whole line, read again, is judged (IsTakeLine).
class TakeMarksInPieces {
 public:
  // Notes the marks in the next piece's text (after the text rules).
  void Note(std::string_view text);
  bool HoldsBoth() const { return take_ && movie_; }

 private:
  bool take_ = false;
  bool movie_ = false;
  std::string seam_;  // the last bytes of the text before, for a mark split between pieces
};

// The rightmost duration field of `line`: nine characters " HH:MM:SS" of
// which only the blank and the two colons are tested. Returns the 0-based
// index of the field's last character, or nothing.
std::optional<size_t> FindDuration(std::string_view line);

// The folder markers a take line holds, each matched case-blind (as
// FoldToOem folds) anywhere in the line.
struct FolderMarkers {
  bool announcer = false;                       // the announcer folder, which opens a block
  bool block_end = false;                       // the programme overlay or the channel's credits
  size_t advertising = std::string_view::npos;  // where the advertising folder first stands
};

// Where a take line's backslashes and duration fields stand, a bit for
// each of its first kMostBytes places (bit i of word i / 64 for place i),
// found by the block search as it finds the line (MapTakeLine of
// take_line_lanes.h), so that FindTakeParts need not walk the line again.
struct TakeLineMap {
  static constexpr size_t kMostBytes = 128;
  uint64_t backslashes[2];
  // The blanks of the duration fields (FindDuration's test) that end
  // within the line.
  uint64_t duration_blanks[2];
};

// What advertising mode reads of a take line, found together.
struct TakeParts {
  FolderMarkers markers;
  // FindDuration's answer, looked for only where the advertising folder
  // stands (no other take gives a key).
  std::optional<size_t> duration_end;
  // The place of the line's last backslash, or npos: where the tail of a
  // key cut from the line starts, when the key holds it.
  size_t last_backslash = std::string_view::npos;
};
// The markers are looked for in one pass: each marker begins with a
// backslash, so only the places of the line's backslashes are compared, and
// only as far as a marker goes on matching. `map`, when given, is the
// line's: its places are read instead of the line walked.
TakeParts FindTakeParts(std::string_view line, const TakeLineMap* map = nullptr);

}  // namespace airtally
