// The pieces of list and log lines that the scan looks for, and the search
// of whole blocks of log lines for take lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "edge/vector_width.h"

namespace airtally {

// Whether a list line names a log: at least 4 characters, the last one "g"
// or "G", and "." fourth from the end. Taken as read: no trimming.
bool IsLogPath(std::string_view line);

// The first place of `mark` (not empty) in `text` at or after `from`, or
// npos. Costs at most text size × mark size, for the scan's short marks.
size_t FindMark(std::string_view text, std::string_view mark, size_t from = 0);

// Whether a log line records a clip taken to air: it holds "Script take:"
// and " movie ", case-sensitively, anywhere.
bool IsTakeLine(std::string_view line);

// The rightmost duration field of `line`: nine characters " HH:MM:SS" of
// which only the blank and the two colons are tested. Returns the 0-based
// index of the field's last character, or nothing.
std::optional<size_t> FindDuration(std::string_view line);

// What TakeLineSearch::Next found.
struct BlockFind {
  enum class Kind {
    kNone,         // no take line and no careful line from `from` on
    kTakeLine,     // `line` is a take line as the reader gives it
    kCarefulLine,  // `line` is the raw bytes of a line that holds a 0x1A or
                   // a CR that is not right before its LF: the reader's rules
                   // must be applied to it before it is judged
  };
  Kind kind = Kind::kNone;
  std::string_view line;
  size_t next = 0;  // where the line after it starts
};

// Searches blocks of whole log lines for the lines the scan must look at, in
// one pass over the bytes: the take mark, the line ends around it and the
// bytes the reader's careful rules apply to are found together. Lines in
// between hold neither and are no take lines.
class TakeLineSearch {
 public:
  explicit TakeLineSearch(edge::VectorWidth width = edge::BestVectorWidth());

  // `block` is whole lines: each ends with a LF, except the last one when
  // the input ends there. Finds the first take line or careful line that
  // starts at or after `from`, a line start. Looks at the bytes from `from`
  // to the end of the line found and at none before `from`, so a scan that
  // passes each `next` back as `from` examines every byte a few times at
  // most.
  BlockFind Next(std::string_view block, size_t from) const;

  // The end of the whole lines at the start of `bytes`: the place after its
  // last LF, 0 when it holds none. Looks at the bytes after that LF only.
  size_t WholeLinesEnd(std::string_view bytes) const;

  // The first LF of `bytes`, or its size when it holds none.
  size_t LineEnd(std::string_view bytes) const;

 private:
  edge::VectorWidth width_;
};

}  // namespace airtally
