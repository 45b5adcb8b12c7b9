// Reading the list of logs and scanning every log for take lines.
#pragma once

#include "airtally/failure.h"
#include "airtally/run_state.h"
#include "edge/line_reader.h"
#include "edge/output_stream.h"

namespace airtally {

// Reads `list` to its end; for every line that names a log as ListedLogPath
// reads it, writes "* " and that path on the console (LogEcho), then scans
// the log, or skips it when it cannot be opened; after the list, a console
// is told how many were skipped. Fails on a failed read, console write or
// close, or with the scan's failure, at the first in list order.
//
// Up to `threads` threads scan the logs, the caller's included, and what
// the console shows and the state holds is what one thread would leave.
// `read_ahead`: the list may be read ahead of the logs' scans; without it a
// line is read only when no log waits (a list typed at the console).
Failure ScanLogList(edge::LineReader& list, RunState& state, edge::OutputStream& console,
                    unsigned threads = 1, bool read_ahead = true);

}  // namespace airtally
