// Tests only: random bytes of every value, NUL among them, for checking a
// scan against a plain loop.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace edge::test_support {

// `size` bytes, about half of them drawn from `common` (the bytes the scan
// looks for, so that they abound), the rest of any value.
inline std::string RandomBytes(std::mt19937& random, size_t size, std::string_view common) {
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    byte = random() % 2 ? common[random() % common.size()] : static_cast<char>(random());
  }
  return bytes;
}

}  // namespace edge::test_support
