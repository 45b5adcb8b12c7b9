#include "edge/read_ahead.h"

#include <gtest/gtest.h>

#include <string>

#include "edge/testing/byte_files.h"
#include "edge/testing/temp_dir.h"

namespace edge {
namespace {

// Every block of the file `reader` reads now, joined, up to its end.
std::string ReadAll(ReadAhead& reader) {
  std::string all;
  for (;;) {
    std::string_view block;
    EXPECT_EQ(kOk, reader.NextBlock(&block));
    if (block.empty()) return all;
    all += block;
  }
}

std::string Pattern(size_t size, char salt) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + salt + i / 251);
  return bytes;
}

TEST(ReadAheadTest, GivesEveryByteInOrderWhateverTheBlocks) {
  test_support::TempDir dir;
  const std::string bytes = Pattern(100000, 1);
  for (const auto& [block_size, blocks] : {std::pair<size_t, size_t>{1, 2},
                                           {7, 3},
                                           {4096, 4},
                                           {100000, 2},
                                           {ReadAhead::kBlockSize, ReadAhead::kBlocks}}) {
    SCOPED_TRACE(block_size);
    ReadAhead reader(block_size, blocks);
    File file = test_support::OpenBytes(dir, block_size < 8 ? bytes.substr(0, 3000) : bytes);
    reader.Start(&file);
    EXPECT_EQ(block_size < 8 ? bytes.substr(0, 3000) : bytes, ReadAll(reader));
    reader.Stop();
  }
}

TEST(ReadAheadTest, EmptyFileEndsAtOnce) {
  test_support::TempDir dir;
  ReadAhead reader(16, 2);
  File file = test_support::OpenBytes(dir, "");
  reader.Start(&file);
  EXPECT_EQ("", ReadAll(reader));
  reader.Stop();
}

// A file left before its end (the log ended at a 0x1A) leaves nothing of
// itself to the next one, which is read from its own start.
TEST(ReadAheadTest, NextFileStartsCleanAfterAStop) {
  test_support::TempDir dir;
  const std::string first = Pattern(50000, 2), second = Pattern(30000, 3);
  ReadAhead reader(1000, 3);
  for (int round = 0; round < 20; ++round) {
    File a = test_support::OpenBytes(dir, first, "a");
    File b = test_support::OpenBytes(dir, second, "b");
    reader.Start(&a);
    std::string_view block;
    ASSERT_EQ(kOk, reader.NextBlock(&block));
    reader.Start(&b);
    ASSERT_EQ(second, ReadAll(reader));
    reader.Stop();
  }
}

// The re-read of a long line goes by position while the blocks after it
// are read ahead, and neither disturbs the other.
TEST(ReadAheadTest, ReadAgainByPositionWhileReadingAhead) {
  test_support::TempDir dir;
  const std::string bytes = Pattern(200000, 4);
  ReadAhead reader(4096, 4);
  File file = test_support::OpenBytes(dir, bytes);
  reader.Start(&file);
  std::string all;
  for (size_t round = 0;; ++round) {
    std::string_view block;
    ASSERT_EQ(kOk, reader.NextBlock(&block));
    if (block.empty()) break;
    all += block;
    const uint64_t offset = (round * 7919) % bytes.size();
    std::string again(5000, '\0');
    size_t count = 0;
    ASSERT_EQ(kOk, reader.ReadAgain(offset, again.data(), again.size(), &count));
    again.resize(count);
    EXPECT_EQ(bytes.substr(offset, 5000), again);
  }
  EXPECT_EQ(bytes, all);
  reader.Stop();
}

}  // namespace
}  // namespace edge
