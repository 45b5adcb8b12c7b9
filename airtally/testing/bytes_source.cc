// Tests only: the log in memory.
#include "airtally/testing/bytes_source.h"

#include <algorithm>
#include <cstring>

namespace airtally::test_support {

// Once an empty block has marked the end, any later call sets read_past_end_, and the flag stays
// set.
edge::OsError BytesSource::NextBlock(std::string_view* block) {
  read_past_end_ = read_past_end_ || ended_;
  *block = std::string_view(log_).substr(given_, block_size_);
  // A block ending past fail_at_ is dropped with the error and given_ stays put, so each later
  // call fails the same way.
  if (given_ + block->size() > fail_at_) {
    *block = {};
    return error_;
  }
  given_ += block->size();
  ended_ = block->empty();
  return edge::kOk;
}

edge::OsError BytesSource::ReadAgain(uint64_t offset, char* into, size_t size, size_t* count) {
  *count = offset >= again_.size() ? 0 : std::min<size_t>(size, again_.size() - offset);
  if (*count > 0) std::memcpy(into, again_.data() + offset, *count);
  return edge::kOk;
}

}  // namespace airtally::test_support
