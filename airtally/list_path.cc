// List lines as log paths in Windows-1251.
#include "airtally/list_path.h"

namespace airtally {

namespace {

bool EndsAsALog(std::string_view line) {
  return !line.empty() && (line.back() == 'g' || line.back() == 'G');
}

}  // namespace

std::string ListedLogPath(std::string_view line, edge::ListCoding coding,
                          const edge::NamesExistingFile& exists) {
  const std::string cleaned = edge::CleanListLine(line);
  if (!EndsAsALog(cleaned)) return {};
  std::string path = edge::ListedName(cleaned, coding, edge::PathCode::kCp1251, exists);
  // The '.' fourth from the end is checked only on the decoded path, since a two-byte UTF-8 letter
  // there becomes one byte.
  return IsLogPath(path) ? path : std::string();
}

bool IsLogPath(std::string_view line) {
  const size_t n = line.size();
  // For "a.log", n is 5 and line[1] is '.'; "log" fails on n.
  return n >= 4 && EndsAsALog(line) && line[n - 4] == '.';
}

}  // namespace airtally
