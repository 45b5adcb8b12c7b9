// Formatting of code addresses.
#include "edge/code_address.h"

#include <cstdio>

namespace edge {

std::string CodeAddressText(uint32_t address) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(address));
  return digits;
}

}  // namespace edge
