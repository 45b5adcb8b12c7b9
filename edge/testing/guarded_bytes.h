// Tests only: bytes placed right before a page that cannot be read, so that
// a scan that reads one byte past them faults at once.
#pragma once

#include <cstddef>
#include <string_view>

namespace edge::test_support {

class GuardedBytes {
 public:
  // Room for up to `capacity` bytes before the unreadable page.
  explicit GuardedBytes(size_t capacity);
  ~GuardedBytes();
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;

  // A copy of `bytes` (at most the capacity) ending right at the page.
  std::string_view Place(std::string_view bytes);

 private:
  char* base_ = nullptr;
  size_t room_ = 0;  // the readable bytes before the page
  size_t page_ = 0;
};

}  // namespace edge::test_support
