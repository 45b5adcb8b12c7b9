// POSIX backend only: the reader thread and the handover between threads.
#include <pthread.h>
#include <sched.h>

#include "edge/platform.h"

namespace edge {
namespace {

// A thread that reads ahead needs little stack; a small one also starts
// under a tight limit of address space.
constexpr size_t kStackSize = 256 * 1024;

void* RunThread(void* thread) {
  static_cast<Thread*>(thread)->Run();
  return nullptr;
}

}  // namespace

unsigned ProcessorsAvailable() {
  // The processors this process may use, which taskset or a container may
  // have narrowed, not those the machine has.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int count = CPU_COUNT(&set);
  return count > 0 ? static_cast<unsigned>(count) : 1;
}

Thread::~Thread() { Join(); }

bool Thread::Start(void (*run)(void*), void* context) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  pthread_attr_setstacksize(&attributes, kStackSize);
  run_ = run;
  context_ = context;
  pthread_t thread;
  const int error = pthread_create(&thread, &attributes, RunThread, this);
  pthread_attr_destroy(&attributes);
  if (error != 0) return false;
  handle_ = static_cast<intptr_t>(thread);
  started_ = true;
  return true;
}

void Thread::Join() {
  if (!started_) return;
  pthread_join(static_cast<pthread_t>(handle_), nullptr);
  started_ = false;
}

struct Handover::Parts {
  pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t condition = PTHREAD_COND_INITIALIZER;
};

Handover::Handover() : parts_(std::make_unique<Parts>()) {}
Handover::~Handover() {
  pthread_cond_destroy(&parts_->condition);
  pthread_mutex_destroy(&parts_->lock);
}
void Handover::Lock() { pthread_mutex_lock(&parts_->lock); }
void Handover::Unlock() { pthread_mutex_unlock(&parts_->lock); }
void Handover::Wait() { pthread_cond_wait(&parts_->condition, &parts_->lock); }
void Handover::WakeAll() { pthread_cond_broadcast(&parts_->condition); }

}  // namespace edge
