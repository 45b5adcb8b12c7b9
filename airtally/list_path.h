// A line of the list of logs as the path of a log.
#pragma once

#include <string>
#include <string_view>

#include "edge/list_line.h"

namespace airtally {

// `line` cleaned of a byte-order mark and of quotes (edge::CleanListLine),
// read by the list-line rule of edge::ListedName in the Windows-1251 of the
// file functions: of the ways its bytes can be read, the one that names an
// existing log by `exists`, else the first. A character that 1251 lacks
// becomes '?', which no file name holds. Pure.
std::string ListedLogPath(std::string_view line, edge::ListCoding coding,
                          const edge::NamesExistingFile& exists);

// Whether a list line names a log: at least 4 characters, the last one "g"
// or "G", and "." fourth from the end. Taken as read: no trimming.
bool IsLogPath(std::string_view line);

}  // namespace airtally
