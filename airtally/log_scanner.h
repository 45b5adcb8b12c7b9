// The scan of one log for take lines, a block at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "airtally/failure.h"
#include "airtally/run_state.h"
#include "airtally/take_handler.h"
#include "airtally/take_line.h"
#include "airtally/take_line_search.h"
#include "edge/file_blocks.h"

namespace airtally {

// Reads each log as Windows text (edge/text_rules.h) and hands its take
// lines to the mode's handling, by one of three paths:
//  - the whole lines of a block are searched where they lie (TakeLineSearch);
//  - a line cut by a block's end is put together in a buffer of at most
//    `long_line` bytes and searched whole when its end comes;
//  - a line longer than that is followed piece by piece, keeping only which
//    marks it holds (TakeMarksInPieces); only when it holds both is it read
//    again, whole, by position, and judged.
// So a log whose lines are no take lines is read in the block and at most
// `long_line` bytes more, whatever their length; a long take line is held
// whole while it is counted. One scanner serves a thread's logs.
class LogScanner {
 public:
  static constexpr size_t kLongLine = 1024 * 1024;

  // The take lines go to `handler`. `long_line` and `width` are for tests.
  explicit LogScanner(const TakeHandler& handler, size_t long_line = kLongLine,
                      edge::VectorWidth width = edge::BestVectorWidth());

  // Where the take lines of the next scans go.
  void set_handler(const TakeHandler& handler) { handler_ = handler; }

  // Scans the log `log` gives, to its end or to a 0x1A at the start of a
  // line. Fails with the read's error (kPlaceReadLog) or with the take
  // handling's failure. A long take line whose bytes read again are not the
  // take line first read fails like a failed read (kErrorReadFault): no count
  // is made of bytes that changed.
  Failure Scan(edge::BlockSource& log);

 private:
  // A line longer than `long_line`, followed piece by piece.
  struct LongLine {
    bool active = false;
    uint64_t start = 0;  // its offset in the log
    bool kept_a_byte = false;
    bool cut = false;  // a 0x1A ended its text
    TakeMarksInPieces marks;
  };

  Failure ScanBlock(edge::BlockSource& log, std::string_view block, bool* ended);
  Failure ScanWholeLines(std::string_view lines, bool* ended);
  Failure ScanLineWithRules(std::string_view raw, bool* ended);
  void StartLongLine(uint64_t start);
  void FollowLongLine(std::string_view piece, bool* ended);
  Failure EndLongLine(edge::BlockSource& log, uint64_t end);

  TakeHandler handler_;
  TakeLineSearch search_;
  size_t long_line_;
  uint64_t offset_ = 0;    // the log's offset of the block being scanned
  std::string partial_;    // the start of a line cut by a block's end
  std::string rewritten_;  // a line with the text rules applied
  LongLine long_;
};

}  // namespace airtally
