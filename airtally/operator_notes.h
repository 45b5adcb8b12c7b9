// What a console tells the operator where a slip would cost a report: the
// search text a run really searches, and what a failed run was about.
// Files and pipes get none of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "airtally/failure.h"
#include "airtally/run_state.h"
#include "edge/failure_note.h"
#include "edge/output_stream.h"

namespace airtally {

// In search mode, when words follow the search text on the command line
// (`arguments` as the run got them, the program first), a console is told
// in kSkippedAttribute which text is searched and that the rest was left
// out: `airtally list.txt Банк Заря` searches "Банк". Fails on a failed
// write (kPlaceSearchNote).
Failure NoteSearchText(const std::vector<std::string>& arguments, edge::OutputStream& output);

// The note on `failure` for the line after the error report: the list
// (`list_name`; none for standard input), the log echoed last (`logs`), the
// Desktop record, the report or the summary file, and what went wrong.
// None for a failure of the console itself.
std::optional<edge::FailureNote> NoteOnFailure(const Failure& failure, std::string_view list_name,
                                               const ListedLogs& logs);

}  // namespace airtally
