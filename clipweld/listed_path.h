// The texts a script names: a listed path and the output prefix, in the
// UTF-8 that VirtualDub takes every file name in.
#pragma once

#include <string>
#include <string_view>

namespace clipweld {

// A line of the list as the script names it: cleaned of a byte-order mark
// and of quotes (edge::CleanListLine), and read as Windows-1251, the "ANSI"
// Notepad saves in, when it is not valid UTF-8; a valid UTF-8 line stays as
// it is. Pure.
std::string ListedPath(std::string_view line, bool first_line);

// Argument 2, which arrives in Windows-1251, as the script names it: without
// double quotes, in UTF-8. Pure.
std::string OutputPrefix(std::string_view argument);

}  // namespace clipweld
