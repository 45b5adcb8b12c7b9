// What a take line is and the parts of it that the counts read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace airtally {

// The first place of `mark` (not empty) in `text` at or after `from`, or
// npos. Costs at most text size × mark size, for the scan's short marks.
size_t FindMark(std::string_view text, std::string_view mark, size_t from = 0);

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

// Looks for every marker in one pass: each marker begins with a backslash,
// so only the places of the line's backslashes are compared, and only as
// far as a marker goes on matching.
FolderMarkers FindFolderMarkers(std::string_view line);

// What advertising mode reads of a take line, found together.
struct TakeParts {
  FolderMarkers markers;
  // FindDuration's answer, looked for only where the advertising folder
  // stands (no other take gives a key).
  std::optional<size_t> duration_end;
};
TakeParts FindTakeParts(std::string_view line);

}  // namespace airtally
