// GoogleTest's customisation point, for its build with the mingw-w64
// toolchain, whose win32 thread model has no std::mutex. The one class of
// GoogleTest that wants it, Notification, serves only GoogleTest's own
// thread tests; this stand-in needs no mutex.
#pragma once

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { notified_ = true; }
  void WaitForNotification() {
    while (!notified_) {
    }
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace testing::internal
