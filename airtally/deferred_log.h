// What the scan of a log leaves when the logs ahead of it in the list are
// not yet merged, and its merge into the run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "airtally/failure.h"
#include "airtally/run_state.h"
#include "airtally/take_echo.h"
#include "airtally/take_handler.h"

namespace airtally {

// The writes of a log's echoes, kept to be made later in the same calls: a
// console's flushes, and so a failed write, then fall where they would
// have fallen had the echoes been written at once.
class EchoRecording final : public TakeEcho {
 public:
  edge::OsError Write(std::string_view bytes) override;
  std::string* pending() override { return &bytes_; }
  edge::OsError WriteAppended() override;

  size_t size() const { return bytes_.size(); }
  void Clear();
  // Makes the recorded writes on `to` in order and forgets them. Stops at
  // a failed write and returns its error.
  edge::OsError ReplayTo(TakeEcho& to);

 private:
  struct Call {
    size_t end;  // in bytes_
    bool appended;
  };
  std::string bytes_;
  std::vector<Call> calls_;
};

// A log scanned ahead of the merge: its advertising takes (those before its
// first block marker both ways), its search totals and its echoes as the
// scan left them, and how the scan ended.
struct DeferredLog {
  // A log of the run whose settings are `run`'s.
  explicit DeferredLog(const RunState& run);

  // Made ready for another log of the same run, keeping the room its
  // tallies took: a log's tally of thousands of clips is built again and
  // again otherwise, for every log.
  void Clear();

  UnsettledStart start;
  // Its takes from the first block marker on, the block open at its end
  // once a marker settled it, and its search totals, whose texts stay empty
  // without a match or a duration.
  RunState state;
  EchoRecording echo;
  Failure failure;
};

// Adds a deferred log's takes and totals to `state` as a scan of the log
// into `state` would have: the takes before its first block marker counted
// as the block open in `state` decides, the rest in order after them.
void MergeDeferredLog(const DeferredLog& log, RunState& state);

}  // namespace airtally
