// The code address that both programs' failure reports show.
#pragma once

#include <cstdint>
#include <string>

namespace edge {

// `address` as eight upper-case hexadecimal digits, as the reports show it.
std::string CodeAddressText(uint32_t address);

}  // namespace edge
