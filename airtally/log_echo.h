// The "* " line of each listed log, and what a console tells the operator of
// the logs that could not be opened: a report that lacks their days.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "airtally/failure.h"
#include "airtally/run_state.h"
#include "edge/output_stream.h"
#include "edge/platform.h"

namespace airtally {

// Why a log could not be opened, as a console shows it (code page 866): not
// found, in use by another program, no access, or the system error code.
std::string SkipReason(edge::OsError error);

// Echoes the listed logs of one scan on `console` and counts them in
// `logs`.
class LogEcho {
 public:
  LogEcho(edge::OutputStream& console, ListedLogs& logs) : console_(console), logs_(logs) {}

  // Writes "* " and `path` (Windows-1251) for a listed log whose open gave
  // `opened`, and counts it. A console shows a log that could not be opened in
  // kSkippedAttribute, with the reason after the path; a file or a pipe
  // gets the bare "* " line either way. Fails on a failed write
  // (kPlaceLogEcho).
  Failure Echo(std::string_view path, edge::OsError opened);

  // After the scan: on a console, when a log was skipped, one line in
  // kSkippedAttribute with how many of the listed logs were. Fails on a
  // failed write (kPlaceSkippedCount).
  Failure EchoSkippedCount();

 private:
  edge::OutputStream& console_;
  ListedLogs& logs_;
};

}  // namespace airtally
