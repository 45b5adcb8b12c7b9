// The flow over the list and its logs.
#include "airtally/scan_log_list.h"

#include <string>

#include "airtally/list_path.h"
#include "airtally/log_echo.h"
#include "airtally/log_scanner.h"
#include "edge/file_blocks.h"
#include "edge/list_line.h"

namespace airtally {

Failure ScanLogList(edge::LineReader& list, RunState& state, edge::OutputStream& console) {
  LogScanner scanner(state, console);
  LogEcho echo(console, state.listed_logs);
  edge::BlockBuffer buffer;
  for (;;) {
    bool at_end = false;
    if (Failure failure = InOutFailure(list.AtEnd(&at_end), kPlaceReadList)) return failure;
    if (at_end) return echo.EchoSkippedCount();
    std::string_view line;
    if (Failure failure = InOutFailure(list.ReadLine(&line), kPlaceReadList)) return failure;
    const std::string path = ListedLogPath(line, edge::ListCodingOf(list));
    if (path.empty()) continue;  // no log: passed by without a word
    edge::File log;
    // Opened before its "* " line is written: on a console that line tells
    // whether the log could be read.
    const edge::OsError opened = edge::OpenForReading(path, &log);
    if (Failure failure = echo.Echo(path, opened)) return failure;
    if (opened != edge::kOk) continue;
    edge::FileBlocks blocks(log, buffer);
    if (Failure failure = scanner.Scan(blocks)) return failure;
    if (Failure failure = InOutFailure(edge::CloseFile(log), kPlaceCloseLog)) return failure;
  }
}

}  // namespace airtally
