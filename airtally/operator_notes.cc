// The console's notes to the operator.
#include "airtally/operator_notes.h"

#include "airtally/texts.h"

namespace airtally {
namespace {

// What the failure's place was working on, and which one; an empty label
// for the console.
struct Subject {
  std::string_view label;
  std::string path;
};

Subject SubjectOf(const Failure& failure, std::string_view list_name, const ListedLogs& logs) {
  switch (failure.address) {
    case kPlaceOpenList:
    case kPlaceReadList:
    case kPlaceCloseList:
      // Read from standard input, the list is the console's.
      if (list_name.empty()) return {};
      return {kNoteList, std::string(list_name)};
    // The scan reads and closes a log right after its echo.
    case kPlaceReadLog:
    case kPlaceCloseLog:
    case kPlaceConvert:
      return {kNoteLog, logs.last_path};
    case kPlaceDesktop:
      return {kNoteDesktop, {}};
    case kPlaceCreateReport:
    case kPlaceWriteReport:
    case kPlaceCloseReport:
      return {kNoteReport, failure.subject};
    case kPlaceCreateSummary:
    case kPlaceWriteSummary:
    case kPlaceCloseSummary:
      return {kNoteSummary, failure.subject};
    default:
      return {};
  }
}

std::string Meaning(const Failure& failure) {
  switch (failure.kind) {
    case FailureKind::kConvert:
      return std::string(kNoteBadDuration);
    case FailureKind::kRegistry:
      return std::string(kNoteNoPath);
    default:
      return edge::ErrorMeaning(failure.code, kErrorWords);
  }
}

}  // namespace

Failure NoteSearchText(const std::vector<std::string>& arguments, edge::OutputStream& output) {
  if (arguments.size() <= 3 || !output.is_console()) return {};
  return InOutFailure(
      output.WriteLineInAttribute(
          kSkippedAttribute,
          {{kSearchedOnly}, {arguments[2], edge::CodePage::kCp1251}, {kSearchedRest}}),
      kPlaceSearchNote);
}

std::optional<edge::FailureNote> NoteOnFailure(const Failure& failure, std::string_view list_name,
                                               const ListedLogs& logs) {
  Subject subject = SubjectOf(failure, list_name, logs);
  if (subject.label.empty()) return std::nullopt;
  return edge::FailureNote{subject.label, std::move(subject.path), Meaning(failure)};
}

}  // namespace airtally
