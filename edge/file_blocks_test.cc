#include "edge/file_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "edge/testing/byte_files.h"
#include "edge/testing/pipe.h"
#include "edge/testing/temp_dir.h"

namespace edge {
namespace {

// Every block of `blocks`, joined, up to its end.
std::string ReadAll(FileBlocks& blocks) {
  std::string all;
  for (;;) {
    std::string_view block;
    EXPECT_EQ(kOk, blocks.NextBlock(&block));
    if (block.empty()) return all;
    all += block;
  }
}

std::string Pattern(size_t size, char salt) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + salt + i / 251);
  return bytes;
}

TEST(FileBlocksTest, GivesEveryByteInOrderWhateverTheBlockSize) {
  test_support::TempDir dir;
  for (const size_t size : {size_t{0}, size_t{1}, size_t{3000}, size_t{100000}}) {
    const std::string bytes = Pattern(size, 1);
    for (const size_t block_size : {size_t{1}, size_t{7}, size_t{4096}, BlockBuffer::kBlockSize}) {
      SCOPED_TRACE(testing::Message() << size << " bytes in blocks of " << block_size);
      if (block_size < 8 && size > 3000) continue;
      BlockBuffer buffer(block_size);
      File file = test_support::OpenBytes(dir, bytes);
      FileBlocks blocks(file, buffer);
      EXPECT_EQ(bytes, ReadAll(blocks));
    }
  }
}

// The re-read of a long line goes by position between the blocks, and the
// blocks go on where they were (Windows moves the read position otherwise).
TEST(FileBlocksTest, ReadAgainByPositionLeavesTheBlocksInOrder) {
  test_support::TempDir dir;
  const std::string bytes = Pattern(200000, 4);
  BlockBuffer buffer(4096);
  File file = test_support::OpenBytes(dir, bytes);
  FileBlocks blocks(file, buffer);
  std::string all;
  for (size_t round = 0;; ++round) {
    std::string_view block;
    ASSERT_EQ(kOk, blocks.NextBlock(&block));
    if (block.empty()) break;
    all += block;
    const uint64_t offset = (round * 7919) % bytes.size();
    std::string again(5000, '\0');
    size_t count = 0;
    ASSERT_EQ(kOk, blocks.ReadAgain(offset, again.data(), again.size(), &count));
    again.resize(count);
    EXPECT_EQ(bytes.substr(offset, 5000), again);  // fewer bytes near the end
  }
  EXPECT_EQ(bytes, all);
}

// A log read from a pipe: the blocks come in order, and a read again by
// position fails as on any device, which the scan reports as a failed read.
TEST(FileBlocksTest, ReadAgainOnAPipeFailsAsOnADevice) {
  BlockBuffer buffer(16);
  File pipe = test_support::PipeHolding("abc\n");
  FileBlocks blocks(pipe, buffer);
  std::string_view block;
  ASSERT_EQ(kOk, blocks.NextBlock(&block));
  EXPECT_EQ("abc\n", block);
  char again[4];
  size_t count = 0;
  EXPECT_EQ(kErrorSeekOnDevice, blocks.ReadAgain(0, again, sizeof again, &count));
  EXPECT_EQ(0u, count);
  ASSERT_EQ(kOk, blocks.NextBlock(&block));
  EXPECT_TRUE(block.empty());
}

}  // namespace
}  // namespace edge
