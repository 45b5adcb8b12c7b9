// A line of the list of logs as the path of a log.
#pragma once

#include <string>
#include <string_view>

#include "edge/list_line.h"

namespace airtally {

// The log a line of the list names, in Windows-1251, or nothing when it
// names no log (IsLogPath). The line is cleaned of a byte-order mark and of
// quotes (edge::CleanListLine) and read by the list-line rule of
// edge::ListedName: of the ways its bytes can be read, the one that names an
// existing file, else the first. A character that 1251 lacks becomes '?',
// which no file name holds. Its last byte is the same in every reading, so a
// line that cannot name a log costs no look-up. `exists` stands in for
// FileExists in tests.
std::string ListedLogPath(std::string_view line, edge::ListCoding coding,
                          const edge::NamesExistingFile& exists = {});

// Whether a list line names a log: at least 4 characters, the last one "g"
// or "G", and "." fourth from the end. Taken as read: no trimming.
bool IsLogPath(std::string_view line);

}  // namespace airtally
