// Cleaning a line of a list file.
#include "edge/list_line.h"

namespace edge {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string CleanListLine(std::string_view line, bool first_line) {
  if (first_line && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  std::string clean;
  clean.reserve(line.size());
  for (char c : line) {
    if (c != '"') clean.push_back(c);
  }
  return clean;
}

}  // namespace edge
