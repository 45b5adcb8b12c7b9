// A file's bytes a block at a time, read on the caller's thread.
#pragma once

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

// The memory the blocks of a whole list of files are read into, made once,
// starting on a page boundary: the system copies out of its cache fastest
// into such a buffer (a gigabyte read into a buffer 16 bytes past a page,
// as a large heap block starts, took about 1.5 times as long).
class BlockBuffer {
 public:
  // Of 64, 128, 256 and 512 KiB, 256 read a gigabyte of logs fastest here
  // (a take line in 7: 315 ms against 324 ms with 128 KiB; a take line in
  // 50: 103 ms against 116 ms); smaller blocks cost more reads, larger
  // ones leave the processor's cache between the copy and the scan.
  static constexpr size_t kBlockSize = 256 * 1024;

  explicit BlockBuffer(size_t size = kBlockSize);
  BlockBuffer(const BlockBuffer&) = delete;
  BlockBuffer& operator=(const BlockBuffer&) = delete;

  char* data() { return start_; }
  size_t size() const { return size_; }

 private:
  std::vector<char> storage_;
  char* start_;  // the first page boundary in storage_
  size_t size_;
};

// Reads one open file front to back into `buffer`, a read of the system per
// block, on the caller's thread: a thread reading ahead saved a fifth of the
// time on a quiet machine and cost up to twice the time on a busy one or
// over many small logs.
class FileBlocks final : public BlockSource {
 public:
  // `file`, open at its start, and `buffer` must outlive this object.
  FileBlocks(File& file, BlockBuffer& buffer) : file_(file), buffer_(buffer) {}

  OsError NextBlock(std::string_view* block) override;
  OsError ReadAgain(uint64_t offset, char* into, size_t size, size_t* count) override;

 private:
  File& file_;
  BlockBuffer& buffer_;
};

}  // namespace edge
