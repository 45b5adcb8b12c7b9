// What a failed run of clipweld was about.
#include "clipweld/failure_note.h"

#include <string>

#include "clipweld/texts.h"

namespace clipweld {

std::optional<edge::FailureNote> NoteOnFailure(const Failure& failure, std::string_view script_path,
                                               std::string_view list_name) {
  std::string_view label;
  std::string_view path;
  // The script and list paths come from the caller, while the program path is the fixed
  // kVirtualDubProgram.
  switch (failure.place) {
    case kPlaceCreateScript:
    case kPlaceWriteScript:
    case kPlaceCloseScript:
      label = kNoteScript;
      path = script_path;
      break;
    case kPlaceOpenList:
    case kPlaceReadList:
    case kPlaceEndOfList:
    case kPlaceCloseList:
      // Read from standard input, the list is the console's.
      if (list_name.empty()) return std::nullopt;
      label = kNoteList;
      path = list_name;
      break;
    // RunVirtualDub reports this place when closing its test open of the program fails.
    case kPlaceCloseProgram:
      label = kNoteProgram;
      path = kVirtualDubProgram;
      break;
    default:
      return std::nullopt;
  }
  // The view is copied into a std::string, so the note does not depend on the caller's buffers.
  return edge::FailureNote{label, std::string(path), edge::ErrorMeaning(failure.code, kErrorWords)};
}

}  // namespace clipweld
