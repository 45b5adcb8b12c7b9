// List lines as log paths in Windows-1251.
#include "airtally/list_path.h"

#include "edge/code_pages.h"
#include "edge/list_line.h"

namespace airtally {

std::string ListedLogPath(std::string_view line, bool first_line) {
  const std::string clean = edge::CleanListLine(line, first_line);
  // Russian words in Windows-1251 are no valid UTF-8: their letters are all
  // lead bytes, and a lead byte needs a continuation byte after it.
  std::string path;
  return edge::Utf8ToCp1251(clean, &path) ? path : clean;
}

}  // namespace airtally
