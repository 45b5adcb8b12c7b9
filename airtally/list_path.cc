// List lines as log paths in Windows-1251.
#include "airtally/list_path.h"

namespace airtally {

std::string ListedLogPath(std::string_view line, edge::ListCoding coding,
                          const edge::NamesExistingFile& exists) {
  return edge::ListedName(edge::CleanListLine(line), coding, edge::PathCode::kCp1251, exists);
}

bool IsLogPath(std::string_view line) {
  const size_t n = line.size();
  return n >= 4 && (line[n - 1] == 'g' || line[n - 1] == 'G') && line[n - 4] == '.';
}

}  // namespace airtally
