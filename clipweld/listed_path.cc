// Listed paths and the output prefix in UTF-8.
#include "clipweld/listed_path.h"

#include "edge/code_pages.h"
#include "edge/list_line.h"

namespace clipweld {

std::string ListedPath(std::string_view line, bool first_line) {
  std::string path = edge::CleanListLine(line, first_line);
  // VirtualDub cuts a file name at its first byte that is not UTF-8.
  if (!edge::IsUtf8(path)) path = edge::Cp1251ToUtf8(path);
  return path;
}

std::string OutputPrefix(std::string_view argument) {
  // The rule of the list lines: no Windows path holds a quote.
  return edge::Cp1251ToUtf8(edge::CleanListLine(argument, /*first_line=*/false));
}

}  // namespace clipweld
