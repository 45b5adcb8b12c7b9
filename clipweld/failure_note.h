// The note a console shows after clipweld's run-time error line.
#pragma once

#include <optional>
#include <string_view>

#include "clipweld/failure.h"
#include "edge/failure_note.h"

namespace clipweld {

// The note on `failure`: the script (`script_path`), the list (`list_name`;
// none for standard input) or the program the launcher tried, and what went
// wrong. None for a failure of the console itself or of the start-up.
std::optional<edge::FailureNote> NoteOnFailure(const Failure& failure, std::string_view script_path,
                                               std::string_view list_name);

}  // namespace clipweld
