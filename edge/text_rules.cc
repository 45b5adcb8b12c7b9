// The text rules applied to the bytes of one line.
#include "edge/text_rules.h"

namespace edge {

size_t ApplyLineRules(char* bytes, size_t size, bool started, bool* cut, bool* ends_input) {
  if (!started && EndsInput({bytes, size})) {
    *cut = *ends_input = true;
    return 0;
  }
  size_t kept = 0;
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] == '\r') continue;
    if (bytes[i] == kEndOfFileMark) {
      *cut = true;
      break;
    }
    bytes[kept++] = bytes[i];
  }
  return kept;
}

}  // namespace edge
