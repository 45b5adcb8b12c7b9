// The flow over the list and its logs.
#include "airtally/scan_log_list.h"

#include <new>
#include <string>

#include "airtally/list_path.h"
#include "airtally/log_echo.h"
#include "airtally/log_queue.h"
#include "airtally/log_scanner.h"
#include "edge/file_blocks.h"
#include "edge/list_line.h"

namespace airtally {
namespace {

// Reads the list's next line: `*at_end` at the list's end, else `*path`
// the log the line names, empty for a line that names none.
Failure ReadListedLog(edge::LineReader& list, bool* at_end, std::string* path) {
  if (Failure failure = InOutFailure(list.AtEnd(at_end), kPlaceReadList)) return failure;
  if (*at_end) return {};
  std::string_view line;
  if (Failure failure = InOutFailure(list.ReadLine(&line), kPlaceReadList)) return failure;
  *path = ListedLogPath(line, edge::ListCodingOf(list));
  return {};
}

// Reads the list's next line into the queue: a log, nothing for a line that
// names none, the list's end or its failure.
void ReadListLine(edge::LineReader& list, LogQueue& queue) {
  bool at_end = false;
  std::string path;
  if (Failure failure = ReadListedLog(list, &at_end, &path)) {
    return queue.PushListFailure(std::move(failure));
  }
  if (at_end) return queue.EndList();
  if (!path.empty()) queue.Push(std::move(path));  // no log: passed by without a word
}

// One processor: each log scanned as its line is read, on this thread.
Failure ScanInTurn(edge::LineReader& list, RunState& state, edge::OutputStream& console) {
  ConsoleEcho echoes(console);
  LogScanner scanner(TakeHandler(&state, &echoes));
  LogEcho echo(console, state.listed_logs);
  edge::BlockBuffer buffer;
  for (;;) {
    bool at_end = false;
    std::string path;
    if (Failure failure = ReadListedLog(list, &at_end, &path)) return failure;
    if (at_end) return echo.EchoSkippedCount();
    if (path.empty()) continue;  // no log: passed by without a word
    edge::File log;
    // Opened before its "* " line is written: on a console that line tells
    // whether the log could be read.
    const edge::OsError opened = edge::OpenForReading(path, &log);
    if (Failure failure = echo.Echo(path, opened)) return failure;
    if (opened != edge::kOk) continue;
    {
      // Read within this scope, which ends before the log is closed.
      edge::FileBlocks blocks(log, buffer);
      if (Failure failure = scanner.Scan(blocks)) return failure;
    }
    if (Failure failure = InOutFailure(edge::CloseFile(log), kPlaceCloseLog)) return failure;
  }
}

}  // namespace

Failure ScanLogList(edge::LineReader& list, RunState& state, edge::OutputStream& console,
                    unsigned threads, bool read_ahead) {
  if (threads <= 1) return ScanInTurn(list, state, console);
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
