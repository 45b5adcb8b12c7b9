// The console's note after an error report.
#include "edge/failure_note.h"

namespace edge {

// Each of the eight common codes gives its own word; any other code gives words.error followed by
// the decimal number, so "error " and code 6 give "error 6".
std::string ErrorMeaning(OsError code, const ErrorWords& words) {
  switch (code) {
    case kErrorFileNotFound:
      return std::string(words.not_found);
    case kErrorPathNotFound:
      return std::string(words.no_folder);
    case kErrorAccessDenied:
      return std::string(words.access_denied);
    case kErrorNotReady:
      return std::string(words.not_ready);
    case kErrorSharingViolation:
      return std::string(words.in_use);
    case kErrorDiskFull:
      return std::string(words.disk_full);
    case kErrorInvalidName:
      return std::string(words.invalid_name);
    case kErrorFilenameTooLong:
      return std::string(words.too_long);
    default:
      return std::string(words.error) + std::to_string(code);
  }
}

void WriteFailureNote(File& stream, const FailureNote& note) {
  if (!stream.is_console()) return;
  std::string head(note.label);
  // The space only separates the label from the path; with an empty path, the label is followed
  // directly by ": meaning".
  if (!note.path.empty()) head.push_back(' ');
  // The path alone is written as Windows-1251 (CodePage::kCp1251) after ShownPath. A failed write
  // stops the later parts, and nothing is reported.
  if (WriteToFile(stream, head) != kOk) return;
  if (WriteToFile(stream, ShownPath(note.path), CodePage::kCp1251) != kOk) return;
  WriteToFile(stream, ": " + note.meaning + "\r\n");
}

}  // namespace edge
