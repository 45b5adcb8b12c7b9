// Tests only: a log held in memory, given a few bytes at a time, whose bytes
// read again can differ from those first given (a log being rewritten).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "edge/file_blocks.h"

namespace airtally::test_support {

class BytesSource final : public edge::BlockSource {
 public:
  // Gives `log` in blocks of `block_size` bytes; ReadAgain reads `again`.
  BytesSource(std::string log, size_t block_size, std::string again)
      : log_(std::move(log)), again_(std::move(again)), block_size_(block_size) {}
  BytesSource(std::string log, size_t block_size) : BytesSource(log, block_size, log) {}

  edge::OsError NextBlock(std::string_view* block) override;
  edge::OsError ReadAgain(uint64_t offset, char* into, size_t size, size_t* count) override;

  // Makes the read of the block that reaches past `offset` fail with
  // `error`, as a disk that cannot be read there would.
  void FailAt(size_t offset, edge::OsError error) {
    fail_at_ = offset;
    error_ = error;
  }

  // Whether a block was asked for after the end had been given.
  bool read_past_end() const { return read_past_end_; }

 private:
  std::string log_;
  std::string again_;
  size_t block_size_;
  size_t given_ = 0;
  bool ended_ = false;
  bool read_past_end_ = false;
  size_t fail_at_ = std::string::npos;
  edge::OsError error_ = edge::kOk;
};

}  // namespace airtally::test_support
