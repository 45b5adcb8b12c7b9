// The echo of the listed logs and, on a console, of the skipped ones.
#include "airtally/log_echo.h"

#include "airtally/texts.h"

namespace airtally {

std::string SkipReason(edge::OsError error) {
  switch (error) {
    case edge::kErrorFileNotFound:
    case edge::kErrorPathNotFound:
      return std::string(kSkipNotFound);
    // The playout automation still writes the log: the day has not ended.
    case edge::kErrorSharingViolation:
      return std::string(kSkipInUse);
    case edge::kErrorAccessDenied:
      return std::string(kSkipNoAccess);
    case edge::kErrorInvalidName:
      return std::string(kSkipInvalidName);
    case edge::kErrorFilenameTooLong:
      return std::string(kSkipPathTooLong);
    default:
      return std::string(kSkipError) + std::to_string(error);
  }
}

Failure LogEcho::Echo(std::string_view path, edge::OsError opened) {
  ++logs_.listed;
  if (opened != edge::kOk) ++logs_.skipped;
  logs_.last_path = path;
  edge::OsError written = edge::kOk;
  // Files and pipes get the bare line whatever the open gave: only a person
  // at a console is told more.
  if (opened != edge::kOk && console_.is_console()) {
    written = console_.WriteLineInAttribute(kSkippedAttribute, {{kLogEchoPrefix},
                                                                {path, edge::CodePage::kCp1251},
                                                                {kSkippedLog},
                                                                {SkipReason(opened)},
                                                                {kSkippedLogEnd}});
  } else {
    written = console_.Write(kLogEchoPrefix);
    // The path is the list's own text, in 1251.
    if (written == edge::kOk) written = console_.WriteLine(path, edge::CodePage::kCp1251);
  }
  return InOutFailure(written, kPlaceLogEcho);
}

Failure LogEcho::EchoSkippedCount() {
  if (logs_.skipped == 0 || !console_.is_console()) return {};
  const std::string skipped = std::to_string(logs_.skipped);
  const std::string listed = std::to_string(logs_.listed);
  return InOutFailure(console_.WriteLineInAttribute(
                          kSkippedAttribute, {{kSkippedCount}, {skipped}, {kSkippedOf}, {listed}}),
                      kPlaceSkippedCount);
}

}  // namespace airtally
