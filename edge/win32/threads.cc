// Win32 backend only: the reader thread and the handover between threads.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "edge/platform.h"

namespace edge {
namespace {

// A thread that reads ahead needs little stack; a small one also starts
// where address space is tight.
constexpr SIZE_T kStackSize = 256 * 1024;

DWORD WINAPI RunThread(LPVOID thread) {
  static_cast<Thread*>(thread)->Run();
  return 0;
}

}  // namespace

unsigned ProcessorsAvailable() {
  // The processors this process may use, which its affinity may narrow.
  DWORD_PTR process = 0, system = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 1;
  const int count = __builtin_popcountll(process);
  return count > 0 ? static_cast<unsigned>(count) : 1;
}

Thread::~Thread() { Join(); }

bool Thread::Start(void (*run)(void*), void* context) {
  run_ = run;
  context_ = context;
  const HANDLE thread = CreateThread(nullptr, kStackSize, RunThread, this,
                                     STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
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
  started_ = false;
}

struct Handover::Parts {
  SRWLOCK lock = SRWLOCK_INIT;
  CONDITION_VARIABLE condition = CONDITION_VARIABLE_INIT;
};

Handover::Handover() : parts_(std::make_unique<Parts>()) {}
Handover::~Handover() = default;
void Handover::Lock() { AcquireSRWLockExclusive(&parts_->lock); }
void Handover::Unlock() { ReleaseSRWLockExclusive(&parts_->lock); }
void Handover::Wait() { SleepConditionVariableSRW(&parts_->condition, &parts_->lock, INFINITE, 0); }
void Handover::WakeAll() { WakeAllConditionVariable(&parts_->condition); }

}  // namespace edge
