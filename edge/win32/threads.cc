// Win32 backend only: threads, and the monitor they wait on (calls that
// Windows 7 has).
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "edge/platform.h"

namespace edge {
namespace {

// Entry point handed to CreateThread: `thread` is the Thread that Start passed as `this`, and it
// calls that object's Run.
DWORD WINAPI RunThread(LPVOID thread) {
  static_cast<Thread*>(thread)->Run();
  return 0;
}

}  // namespace

// Counts the set bits of the process affinity mask (mask 0b1011 gives 3), falling back to 1 when
// the query fails or the mask is empty.
unsigned ProcessorsAvailable() {
  DWORD_PTR process = 0, system = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 1;
  const int count = __builtin_popcountll(process);
  return count > 0 ? static_cast<unsigned>(count) : 1;
}

// Joining here keeps the thread from outliving the object that RunThread dereferences.
Thread::~Thread() { Join(); }

bool Thread::Start(void (*run)(void*), void* context) {
  run_ = run;
  context_ = context;
  // run_ and context_ are stored before this call because the new thread may start running at
  // once.
  const HANDLE thread = CreateThread(nullptr, 0, RunThread, this, 0, nullptr);
  if (thread == nullptr) return false;
  handle_ = reinterpret_cast<intptr_t>(thread);
  started_ = true;
  return true;
}

void Thread::Join() {
  if (!started_) return;
  const HANDLE thread = reinterpret_cast<HANDLE>(handle_);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  // Clearing the flag makes a second Join, or the destructor's, return without closing the handle
  // again.
  started_ = false;
}

struct Monitor::Parts {
  SRWLOCK mutex = SRWLOCK_INIT;
  CONDITION_VARIABLE condition = CONDITION_VARIABLE_INIT;
};

Monitor::Monitor() : parts_(std::make_unique<Parts>()) {}
Monitor::~Monitor() = default;
void Monitor::Lock() { AcquireSRWLockExclusive(&parts_->mutex); }
void Monitor::Unlock() { ReleaseSRWLockExclusive(&parts_->mutex); }
// The caller must hold the lock; the sleep releases it and takes it back exclusively (flags 0)
// before returning.
void Monitor::Wait() { SleepConditionVariableSRW(&parts_->condition, &parts_->mutex, INFINITE, 0); }
void Monitor::WakeAll() { WakeAllConditionVariable(&parts_->condition); }

}  // namespace edge
