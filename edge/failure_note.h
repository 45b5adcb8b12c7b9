// The line a console shows after a program's error report: which file or
// folder the failed operation was about, and what the error means.
#pragma once

#include <string>
#include <string_view>

#include "edge/platform.h"

namespace edge {

// A program's own words (code page 866) for what the common system errors
// mean; `error` is put before the number of any other.
struct ErrorWords {
  std::string_view not_found;      // kErrorFileNotFound
  std::string_view no_folder;      // kErrorPathNotFound
  std::string_view access_denied;  // kErrorAccessDenied
  std::string_view not_ready;      // kErrorNotReady
  std::string_view in_use;         // kErrorSharingViolation
  std::string_view disk_full;      // kErrorDiskFull
  std::string_view invalid_name;   // kErrorInvalidName
  std::string_view too_long;       // kErrorFilenameTooLong
  std::string_view error;
};

// What `code` means in `words`: the word of a common error, otherwise
// `words.error` and the number in decimal.
std::string ErrorMeaning(OsError code, const ErrorWords& words);

// The note: `label` (866) names what the operation was about, `path`
// (Windows-1251, shown as the host shows paths; may be empty) which one,
// `meaning` (866) what went wrong.
struct FailureNote {
  std::string_view label;
  std::string path;
  std::string meaning;
};

// Writes "label path: meaning" and CR LF to `stream` when it is a console;
// files and pipes get nothing, so that they hold the report alone. The note
// is a courtesy after a failure: a failed write of it is not reported.
void WriteFailureNote(File& stream, const FailureNote& note);

}  // namespace edge
