// Tests only: the reference reader.
#include "edge/testing/reference_lines.h"

namespace edge::test_support {

std::vector<std::string> ReferenceLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool at_line_start = true;
  bool skipping = false;  // after a 0x1A inside the line
  bool pending = false;   // a line has begun and not yet ended
  for (char c : bytes) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
      at_line_start = true;
      skipping = pending = false;
      continue;
    }
    if (c == 0x1A && at_line_start) return lines;
    at_line_start = false;
    pending = true;
    if (c == 0x1A) skipping = true;
    if (!skipping) line.push_back(c);
  }
  if (pending) lines.push_back(line);
  return lines;
}

}  // namespace edge::test_support
