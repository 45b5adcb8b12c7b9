// The marks that operators' tools leave on the lines of a list file.
#pragma once

#include <string>
#include <string_view>

namespace edge {

// `line` of a list file without those marks: a UTF-8 byte-order mark at the
// start of the list's first line (`first_line`), which Notepad writes, and
// every double quote, which Explorer's "Copy as path" puts around each path.
// No Windows path can hold a double quote. Pure.
std::string CleanListLine(std::string_view line, bool first_line);

}  // namespace edge
