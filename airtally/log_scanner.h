// The scan of logs for take lines, in a window of fixed size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "airtally/failure.h"
#include "airtally/run_state.h"
#include "airtally/take_handler.h"
#include "airtally/take_line.h"
#include "edge/output_stream.h"
#include "edge/platform.h"

namespace airtally {

// Reads each log as Windows text (the rules of edge::LineReader) and hands
// its take lines to the mode's handling. Memory stays within the window
// whatever the log holds: a line longer than the window is followed a
// window at a time, and only when it turns out to be a take line is it
// read again, whole, from its start. One scanner serves the whole list.
class LogScanner {
 public:
  static constexpr size_t kWindowSize = 1024 * 1024;

  // `state` and `console` must outlive the scanner; search-mode echoes go
  // to `console`. `window_size` and `width` are for tests.
  LogScanner(RunState& state, edge::OutputStream& console, size_t window_size = kWindowSize,
             edge::VectorWidth width = edge::BestVectorWidth());

  // Scans `log`, a file open for reading at its start, to its end or to a
  // 0x1A at the start of a line. Fails on a failed read or seek
  // (kPlaceReadLog) or with the take handling's failure.
  Failure Scan(edge::File& log);

 private:
  Failure ScanWholeLines(std::string_view block, bool* ended);
  Failure ScanCarefulLine(std::string_view raw, bool* ended);
  Failure ScanLongLine(edge::File& log, bool* ended);
  Failure ScanLongTakeLine(edge::File& log, uint64_t start, uint64_t end);
  // Moves the unread bytes to the front and reads once into the room left.
  edge::OsError Fill(edge::File& log);
  std::string_view Unread() const { return {window_.data() + begin_, end_ - begin_}; }

  TakeHandler handler_;
  TakeLineSearch search_;
  std::vector<char> window_;
  size_t begin_ = 0;            // first unread byte, always a line start
  size_t end_ = 0;              // end of the bytes read
  uint64_t window_offset_ = 0;  // the file offset of window_[0]
  bool at_eof_ = false;
  std::string line_;  // a careful line rewritten, or a long take line
};

}  // namespace airtally
