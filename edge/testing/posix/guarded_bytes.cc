// Tests only, POSIX: the guard page made with mmap.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "edge/testing/guarded_bytes.h"

namespace edge::test_support {

GuardedBytes::GuardedBytes(size_t capacity) {
  // The guard must cover exactly one page, so its size comes from the host.
  page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  // Rounds the capacity up to whole pages so the guard page starts on a page boundary: 5000 with
  // 4096-byte pages gives (5000 + 4095) / 4096 * 4096 = 8192.
  room_ = (capacity + page_ - 1) / page_ * page_;
  void* const base =
      mmap(nullptr, room_ + page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // Only the last page is made unreadable; the room before it stays readable and writable.
  if (base == MAP_FAILED || mprotect(static_cast<char*>(base) + room_, page_, PROT_NONE) != 0) {
    std::abort();
  }
  base_ = static_cast<char*>(base);
}

// One unmap covers both the room and the guard page.
GuardedBytes::~GuardedBytes() { munmap(base_, room_ + page_); }

std::string_view GuardedBytes::Place(std::string_view bytes) {
  // The copy ends at room_, so the byte after the last one lies on the guard page; bytes must be
  // no longer than room_.
  char* const at = base_ + room_ - bytes.size();
  std::memcpy(at, bytes.data(), bytes.size());
  return {at, bytes.size()};
}

}  // namespace edge::test_support
