// The texts a script names: a listed path and the output prefix, in the
// UTF-8 that VirtualDub takes every file name in.
#pragma once

#include <string>
#include <string_view>

#include "edge/list_line.h"

namespace clipweld {

// A line of the list as the script names it: cut at its first NUL (what
// Windows and VirtualDub take as the name; VirtualDub's lexer would read the
// rest of the line as script), cleaned of a byte-order mark and of quotes
// (edge::CleanListLine), and read by the list-line rule of edge::ListedName
// in UTF-8: of the ways its bytes can be read, the one that names an
// existing file, else the first. `exists` stands in for FileExists in tests.
std::string ListedPath(std::string_view line, edge::ListCoding coding,
                       const edge::NamesExistingFile& exists = {});

// Argument 2, which arrives in Windows-1251, as the script names it: without
// double quotes, in UTF-8. Pure.
std::string OutputPrefix(std::string_view argument);

}  // namespace clipweld
