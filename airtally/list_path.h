// A line of the list of logs as the path of a log.
#pragma once

#include <string>
#include <string_view>

namespace airtally {

// `line` cleaned of a byte-order mark and of quotes (edge::CleanListLine),
// and read as UTF-8 when it is valid UTF-8 (Notepad's "UTF-8"), converted to
// the Windows-1251 of the file functions; a character that 1251 lacks becomes
// '?', which no file name holds. Any other line is Windows-1251 already and
// stays as it is. Pure.
std::string ListedLogPath(std::string_view line, bool first_line);

}  // namespace airtally
