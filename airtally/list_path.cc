// List lines as log paths in Windows-1251.
#include "airtally/list_path.h"

namespace airtally {

std::string ListedLogPath(std::string_view line, edge::ListCoding coding,
                          const edge::NamesExistingFile& exists) {
  return edge::ListedName(edge::CleanListLine(line), coding, edge::PathCode::kCp1251, exists);
}

}  // namespace airtally
