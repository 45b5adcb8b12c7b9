// The flow over the list and its logs.
#include "airtally/scan_log_list.h"

#include <new>
#include <string>

#include "airtally/list_path.h"
#include "airtally/log_queue.h"
#include "edge/list_line.h"

namespace airtally {
namespace {

// Reads the list's next line into the queue: a log, nothing for a line that
// names none, the list's end or its failure.
void ReadListLine(edge::LineReader& list, LogQueue& queue) {
  bool at_end = false;
  if (Failure failure = InOutFailure(list.AtEnd(&at_end), kPlaceReadList)) {
    return queue.PushListFailure(std::move(failure));
  }
  if (at_end) return queue.EndList();
  std::string_view line;
  if (Failure failure = InOutFailure(list.ReadLine(&line), kPlaceReadList)) {
    return queue.PushListFailure(std::move(failure));
  }
  std::string path = ListedLogPath(line, edge::ListCodingOf(list));
  if (!path.empty()) queue.Push(std::move(path));  // no log: passed by without a word
}

}  // namespace

Failure ScanLogList(edge::LineReader& list, RunState& state, edge::OutputStream& console,
                    unsigned threads, bool read_ahead) {
  LogQueue queue(state, console, threads, read_ahead);
  for (;;) {
    const LogQueue::Step step = queue.NextStep();
    if (step == LogQueue::Step::kDone) break;
    if (step == LogQueue::Step::kScan) {
      queue.ScanOne();
      continue;
    }
    try {
      ReadListLine(list, queue);
    } catch (const std::bad_alloc&) {
      // Where one thread would have run out: after the logs before the line.
      queue.PushListFailure({}, /*out_of_memory=*/true);
    }
  }
  return queue.Finish();
}

}  // namespace airtally
