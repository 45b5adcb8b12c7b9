// The flow over the list and its logs.
#include "airtally/log_scan.h"

#include <string>

#include "airtally/list_path.h"
#include "airtally/log_echo.h"
#include "airtally/log_scanner.h"
#include "edge/list_line.h"
#include "edge/read_ahead.h"

namespace airtally {
namespace {

bool LogExists(std::string_view path) { return edge::FileExists(path, edge::PathCode::kCp1251); }

}  // namespace

Failure ScanLogList(edge::LineReader& list, RunState& state, edge::OutputStream& console) {
  LogScanner scanner(state, console);
  LogEcho echo(console);
  edge::ReadAhead reader;
  for (;;) {
    bool at_end = false;
    if (Failure failure = InOutFailure(list.AtEnd(&at_end), kPlaceReadList)) return failure;
    if (at_end) return echo.EchoSkippedCount();
    std::string_view line;
    if (Failure failure = InOutFailure(list.ReadLine(&line), kPlaceReadList)) return failure;
    const std::string path = ListedLogPath(line, edge::ListCodingOf(list), LogExists);
    if (!IsLogPath(path)) continue;
    edge::File log;
    // Opened before its "* " line is written: on a console that line tells
    // whether the log could be read.
    const edge::OsError opened = edge::OpenForReading(path, &log);
    if (Failure failure = echo.Echo(path, opened)) return failure;
    if (opened != edge::kOk) continue;
    reader.Start(&log);
    const Failure scanned = scanner.Scan(reader);
    reader.Stop();
    if (scanned) return scanned;
    if (Failure failure = InOutFailure(edge::CloseFile(log), kPlaceCloseLog)) return failure;
  }
}

}  // namespace airtally
