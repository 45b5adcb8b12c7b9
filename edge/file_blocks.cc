// A file read a block at a time into one buffer.
#include "edge/file_blocks.h"

namespace edge {
namespace {

constexpr size_t kPageSize = 4096;

}  // namespace

BlockBuffer::BlockBuffer(size_t size)
    : storage_(size + kPageSize),
      start_(storage_.data() + (-reinterpret_cast<uintptr_t>(storage_.data()) & (kPageSize - 1))),
      size_(size) {}

OsError FileBlocks::NextBlock(std::string_view* block) {
  size_t count = 0;
  const OsError error = ReadFromFile(file_, buffer_.data(), buffer_.size(), &count);
  *block = {buffer_.data(), count};
  return error;
}

OsError FileBlocks::ReadAgain(uint64_t offset, char* into, size_t size, size_t* count) {
  *count = 0;
  while (*count < size) {
    size_t got = 0;
    const OsError error =
        ReadFromFileAt(file_, offset + *count, into + *count, size - *count, &got);
    // On an error, *count still holds the bytes already copied.
    if (error != kOk) return error;
    // A read of zero bytes means the file ends there: the result is kOk with *count short of size.
    if (got == 0) break;
    *count += got;
  }
  return kOk;
}

}  // namespace edge
