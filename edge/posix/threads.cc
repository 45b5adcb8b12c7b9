// POSIX backend only: threads, and the monitor they wait on.
#include <pthread.h>
#include <sched.h>

#include "edge/platform.h"

namespace edge {
namespace {

void* RunThread(void* thread) {
  // Bridges the pthread entry signature to the Thread passed as the argument.
  static_cast<Thread*>(thread)->Run();
  return nullptr;
}

}  // namespace

unsigned ProcessorsAvailable() {
  cpu_set_t set;
  // Counts only the processors this process may run on; an unreadable or empty mask gives one.
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int count = CPU_COUNT(&set);
  return count > 0 ? static_cast<unsigned>(count) : 1;
}

Thread::~Thread() { Join(); }

bool Thread::Start(void (*run)(void*), void* context) {
  // Set before pthread_create, since the new thread may read them at once.
  run_ = run;
  context_ = context;
  pthread_t thread;
  if (pthread_create(&thread, nullptr, RunThread, this) != 0) return false;
  handle_ = static_cast<intptr_t>(thread);
  started_ = true;
  return true;
}

void Thread::Join() {
  // Join without a successful Start, or a second Join, returns at once.
  if (!started_) return;
  pthread_join(static_cast<pthread_t>(handle_), nullptr);
  started_ = false;
}

struct Monitor::Parts {
  pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t condition = PTHREAD_COND_INITIALIZER;
};

Monitor::Monitor() : parts_(std::make_unique<Parts>()) {}
Monitor::~Monitor() {
  pthread_cond_destroy(&parts_->condition);
  pthread_mutex_destroy(&parts_->mutex);
}
void Monitor::Lock() { pthread_mutex_lock(&parts_->mutex); }
void Monitor::Unlock() { pthread_mutex_unlock(&parts_->mutex); }
// The caller must hold the lock; wakeups can be spurious, so callers recheck their condition in a
// loop.
void Monitor::Wait() { pthread_cond_wait(&parts_->condition, &parts_->mutex); }
void Monitor::WakeAll() { pthread_cond_broadcast(&parts_->condition); }

}  // namespace edge
