// A file's bytes a block at a time, read ahead on a thread of their own.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "edge/platform.h"

namespace edge {

// The bytes of one file in order, a block at a time, and any range of them
// read again by position.
class BlockSource {
 public:
  virtual ~BlockSource() = default;

  // The next bytes of the file, in order; empty at its end. The view stays
  // valid until the next call. After an error or the end, call no more.
  virtual OsError NextBlock(std::string_view* block) = 0;

  // Reads the `size` bytes at `offset` again into `into`, fewer where the
  // file now ends before (`*count` tells). Fails with kErrorSeekOnDevice
  // where the file has no offsets (a pipe).
  virtual OsError ReadAgain(uint64_t offset, char* into, size_t size, size_t* count) = 0;
};

// Reads one file at a time, front to back, on a thread of its own into a
// few blocks of fixed size, while the caller works on the blocks before:
// the copy out of the system's cache overlaps the caller's work, and a file
// on a disk or a share is read as one sequential stream. A read again by
// position waits for the block being read and holds the reader back while
// it lasts. On one processor, or where no thread can be started, the blocks
// are read on the caller's thread, with the same results. Memory: `blocks`
// × `block_size`, made once.
class ReadAhead final : public BlockSource {
 public:
  static constexpr size_t kBlockSize = 512 * 1024;
  static constexpr size_t kBlocks = 4;

  explicit ReadAhead(size_t block_size = kBlockSize, size_t blocks = kBlocks);
  ~ReadAhead() override;
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // Starts reading `file`, open at its start, which must outlive Stop; ends
  // the reading of the file before, if any.
  void Start(File* file);
  // Stops reading the current file; once it returns, nothing reads it.
  void Stop();

  OsError NextBlock(std::string_view* block) override;
  OsError ReadAgain(uint64_t offset, char* into, size_t size, size_t* count) override;

 private:
  // With the lock held: returns once `ready()` holds.
  template <typename Ready>
  void Await(Ready ready);
  // With the lock held: lets it go, then tells the other side that the
  // state has changed. Told while the lock was still held, a side that
  // looks for news would find it taken and sleep on it.
  void UnlockAndTell();
  static void Run(void* self);
  void ReadLoop();
  // Reads the next bytes of `file` into block `slot`.
  void ReadBlock(File& file, size_t slot);
  // Returns once the thread reads no block and will start none until
  // LetReaderOn.
  void HoldReaderBack();
  void LetReaderOn();
  char* BlockData(size_t slot) { return ring_ + slot * block_size_; }

  const size_t block_size_;
  const size_t blocks_;
  std::vector<char> buffer_;
  char* ring_;                   // the blocks, from the first page boundary in buffer_
  std::vector<size_t> sizes_;    // bytes read into each block
  std::vector<OsError> errors_;  // the failure of each block's read

  // Shared with the reader thread, under `handover_`.
  Handover handover_;
  File* file_ = nullptr;
  size_t first_ = 0;        // the block the caller gets next
  size_t filled_ = 0;       // blocks read and not yet let go by the caller
  bool held_ = false;       // the caller holds block first_
  bool done_ = false;       // the end or a failure is among the blocks read
  bool reading_ = false;    // the thread is reading a block of file_
  bool held_back_ = false;  // a read again is under way: no block is read
  bool quit_ = false;
  std::atomic<uint64_t> news_{0};  // counts the changes, for a look without the lock

  Thread thread_;
  bool threaded_ = false;
};

}  // namespace edge
