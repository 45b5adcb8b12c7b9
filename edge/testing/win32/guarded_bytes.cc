// Tests only, Win32: the guard page made with VirtualAlloc.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "edge/testing/guarded_bytes.h"

namespace edge::test_support {

GuardedBytes::GuardedBytes(size_t capacity) {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  // Page size from the host, for the guard page.
  page_ = system.dwPageSize;
  // Rounds the capacity up to whole pages: 1 byte with 4096-byte pages gives 4096, so the guard
  // page starts on a page boundary.
  room_ = (capacity + page_ - 1) / page_ * page_;
  void* const base = VirtualAlloc(nullptr, room_ + page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  // VirtualProtect needs a place for the old protection, even though it is not used afterwards.
  DWORD old = 0;
  // The last page becomes no-access, so a read past the room faults.
  if (base == nullptr ||
      !VirtualProtect(static_cast<char*>(base) + room_, page_, PAGE_NOACCESS, &old)) {
    std::abort();
  }
  base_ = static_cast<char*>(base);
}

// With MEM_RELEASE the size must be 0, and the whole reservation is freed, guard page included.
GuardedBytes::~GuardedBytes() { VirtualFree(base_, 0, MEM_RELEASE); }

std::string_view GuardedBytes::Place(std::string_view bytes) {
  // The copy ends at room_, right before the guard page; bytes must be no longer than room_.
  char* const at = base_ + room_ - bytes.size();
  std::memcpy(at, bytes.data(), bytes.size());
  return {at, bytes.size()};
}

}  // namespace edge::test_support
