// Listed paths and the output prefix in UTF-8.
#include "clipweld/listed_path.h"

#include "edge/code_pages.h"

namespace clipweld {

std::string ListedPath(std::string_view line, edge::ListCoding coding,
                       const edge::NamesExistingFile& exists) {
  line = line.substr(0, line.find('\0'));
  return edge::ListedName(edge::CleanListLine(line), coding, edge::PathCode::kUtf8, exists);
}

std::string OutputPrefix(std::string_view argument) {
  // The rule of the list lines: no Windows path holds a quote.
  return edge::Cp1251ToUtf8(edge::CleanListLine(argument));
}

}  // namespace clipweld
