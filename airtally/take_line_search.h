// The search of blocks of log lines for take lines.
#pragma once

#include <cstddef>
#include <string_view>

#include "airtally/folded_search.h"
#include "airtally/take_line.h"
#include "edge/vector_width.h"

namespace airtally {

// What TakeLineSearch::Next found.
struct BlockFind {
  enum class Kind {
    kNone,        // no take line and no line that needs the text rules
    kTakeLine,    // `line` is a take line as the line reader gives it
    kNeedsRules,  // `line` is the raw bytes of a line that holds a byte the
                  // text rules act on (edge/text_rules.h): they must be
                  // applied before the line is judged
  };
  Kind kind = Kind::kNone;
  std::string_view line;
  size_t next = 0;  // where the line after it starts
  // Whether `map` holds the take line's map: only the search for every
  // take line maps them (not a search text's), and only the lines short
  // enough whose map's bytes lie in the block.
  bool mapped = false;
  TakeLineMap map = {};
};

// Finds, in one pass over the bytes, the lines of a block that the scan must
// look at: the take mark, the line ends around it and the bytes the text
// rules act on are found together. Lines in between hold neither and are no
// take lines.
class TakeLineSearch {
 public:
  explicit TakeLineSearch(edge::VectorWidth width = edge::BestVectorWidth());

  // `block` is whole lines: each ends with a LF, except the last one when
  // the input ends there. Finds the first take line or line that needs the
  // rules that starts at or after `from`, a line start; given `text` (a
  // short one), of the take lines only those that hold it, found by its
  // places. Looks at the bytes from `from` to the end of the line found,
  // and at most a few vectors past it, and at none before `from` or past
  // the block, so a scan that passes each `next` back as `from` examines
  // every byte a few times at most.
  BlockFind Next(std::string_view block, size_t from, const FoldedSearch* text) const;

 private:
  edge::VectorWidth width_;
};

}  // namespace airtally
