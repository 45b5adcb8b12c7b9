// The read-ahead ring: a reader thread fills blocks, the caller lets them go.
#include "edge/read_ahead.h"

#include <cstdint>

namespace edge {
namespace {

// How many times a side looks again before it sleeps: a few hundred
// microseconds, more than a block's read or scan takes, so that neither side
// sleeps while a log is read from the cache.
constexpr int kSpins = 20000;

// The system copies out of its cache fastest into a buffer that starts on a
// page: a gigabyte read into blocks 16 bytes past one, as a large heap block
// starts, took about 1.5 times as long (155 ms against 100 ms here).
constexpr size_t kPageSize = 4096;

void Pause() {
#if defined(__x86_64__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

// The other side is usually a block away from what this one waits for, and
// waking a thread that sleeps costs more than that (more still on a virtual
// machine), so each side looks again for a while before it sleeps.
template <typename Ready>
void ReadAhead::Await(Ready ready) {
  for (int spin = 0; spin < kSpins && !ready(); ++spin) {
    // Looks for news without the lock, which the other side needs to make it.
    const uint64_t seen = news_.load(std::memory_order_relaxed);
    handover_.Unlock();
    for (; spin < kSpins && news_.load(std::memory_order_acquire) == seen; ++spin) Pause();
    handover_.Lock();
  }
  while (!ready()) handover_.Wait();
}

void ReadAhead::UnlockAndTell() {
  handover_.Unlock();
  news_.fetch_add(1, std::memory_order_release);
  handover_.WakeAll();
}

ReadAhead::ReadAhead(size_t block_size, size_t blocks)
    : block_size_(block_size),
      blocks_(blocks),
      buffer_(block_size * blocks + kPageSize),
      ring_(buffer_.data() + (-reinterpret_cast<uintptr_t>(buffer_.data()) & (kPageSize - 1))),
      sizes_(blocks),
      errors_(blocks) {
  // On one processor a reader thread could only take turns with the scan.
  threaded_ = ProcessorsAvailable() > 1 && thread_.Start(&ReadAhead::Run, this);
}

ReadAhead::~ReadAhead() {
  handover_.Lock();
  quit_ = true;
  UnlockAndTell();
  thread_.Join();
}

void ReadAhead::Run(void* self) { static_cast<ReadAhead*>(self)->ReadLoop(); }

void ReadAhead::ReadLoop() {
  for (;;) {
    handover_.Lock();
    Await([this] {
      return quit_ || (file_ != nullptr && !done_ && !held_back_ && filled_ < blocks_);
    });
    if (quit_) break;
    const size_t slot = (first_ + filled_) % blocks_;
    File* const file = file_;  // Stop may forget file_ while this read goes on
    reading_ = true;
    handover_.Unlock();
    ReadBlock(*file, slot);
    handover_.Lock();
    reading_ = false;
    // Counted even when Stop came meanwhile: it waits for this read to end,
    // then empties the ring.
    ++filled_;
    done_ = errors_[slot] != kOk || sizes_[slot] == 0;
    UnlockAndTell();
  }
  handover_.Unlock();
}

void ReadAhead::ReadBlock(File& file, size_t slot) {
  size_t count = 0;
  errors_[slot] = ReadFromFile(file, BlockData(slot), block_size_, &count);
  sizes_[slot] = count;
}

void ReadAhead::Start(File* file) {
  Stop();
  handover_.Lock();
  file_ = file;
  UnlockAndTell();
}

void ReadAhead::Stop() {
  handover_.Lock();
  file_ = nullptr;
  while (reading_) handover_.Wait();
  first_ = filled_ = 0;
  held_ = done_ = false;
  handover_.Unlock();
}

OsError ReadAhead::NextBlock(std::string_view* block) {
  if (!threaded_) {
    ReadBlock(*file_, 0);
    *block = {BlockData(0), sizes_[0]};
    return errors_[0];
  }
  handover_.Lock();
  if (held_) {
    first_ = (first_ + 1) % blocks_;
    --filled_;
    held_ = false;
    UnlockAndTell();
    handover_.Lock();
  }
  Await([this] { return filled_ > 0; });
  const size_t slot = first_;
  held_ = true;
  handover_.Unlock();
  *block = {BlockData(slot), sizes_[slot]};
  return errors_[slot];
}

OsError ReadAhead::ReadAgain(uint64_t offset, char* into, size_t size, size_t* count) {
  HoldReaderBack();
  *count = 0;
  OsError error = kOk;
  while (*count < size) {
    size_t got = 0;
    error = ReadFromFileAt(*file_, offset + *count, into + *count, size - *count, &got);
    if (error != kOk || got == 0) break;
    *count += got;
  }
  LetReaderOn();
  return error;
}

void ReadAhead::HoldReaderBack() {
  if (!threaded_) return;
  handover_.Lock();
  held_back_ = true;
  while (reading_) handover_.Wait();
  handover_.Unlock();
}

void ReadAhead::LetReaderOn() {
  if (!threaded_) return;
  handover_.Lock();
  held_back_ = false;
  UnlockAndTell();
}

}  // namespace edge
