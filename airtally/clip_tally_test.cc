#include "airtally/clip_tally.h"

#include <gtest/gtest.h>

namespace airtally {
namespace {

// Counts every key as the scanner does and returns the tally as text.
std::string Tally(std::initializer_list<std::string_view> keys) {
  ClipTally tally;
  for (std::string_view key : keys) tally.CountClip(key);
  std::string text;
  for (size_t i = 0; i < tally.size(); ++i) {
    text += std::string(tally.key(i)) + " = " + std::to_string(tally.count(i)) + "\n";
  }
  return text;
}

TEST(ClipTallyTest, Tail) {
  EXPECT_EQ("\\Shop.avi", ClipTail("00:00:30 D:\\Ads\\_X\\Shop.avi"));
  EXPECT_EQ("00:00:30", ClipTail("00:00:30"));
  EXPECT_EQ("\\", ClipTail("a\\"));
  // Keys are searched sixteen bytes at a time from the end.
  EXPECT_EQ("\\A long clip name 2024.avi", ClipTail("00:00:30 D:\\x\\A long clip name 2024.avi"));
  EXPECT_EQ("\\0123456789abcde", ClipTail("\\0123456789abcde"));
  EXPECT_EQ("\\0123456789abcdef", ClipTail("x\\0123456789abcdef"));
  EXPECT_EQ("0123456789abcdef0123456789abcdef", ClipTail("0123456789abcdef0123456789abcdef"));
}

TEST(ClipTallyTest, CountsByTailKeepingTheFirstKey) {
  EXPECT_EQ("00:00:30 D:\\Ads\\Shop.avi = 2\n",
            Tally({"00:00:30 D:\\Ads\\Shop.avi", "00:00:31 E:\\Air\\Shop.avi"}));
}

TEST(ClipTallyTest, TailsMustBeEqualInFullAndInCase) {
  EXPECT_EQ("a\\Shop.avi = 1\nb\\shop.avi = 1\nc\\Shop.avi.bak = 1\n",
            Tally({"a\\Shop.avi", "b\\shop.avi", "c\\Shop.avi.bak"}));
}

TEST(ClipTallyTest, KeyWithoutBackslashIsComparedWhole) {
  EXPECT_EQ("Shop.avi = 2\nx\\Shop.avi = 1\n", Tally({"Shop.avi", "x\\Shop.avi", "Shop.avi"}));
}

TEST(ClipTallyTest, EmptyKeysAreOneClip) { EXPECT_EQ(" = 2\n", Tally({"", ""})); }

TEST(ClipTallyTest, KeysEndingInBackslashAreOneClip) {
  EXPECT_EQ("a\\ = 2\n", Tally({"a\\", "b\\"}));
}

// Each tally hashes with a seed of its own: three of them, three seeds.
TEST(ClipTallyTest, KeepsFirstSeenOrderOverManyClipsWhateverItsSeed) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ClipTally tally;
    tally.CountClip("\\first");
    for (int i = 0; i < 20000; ++i) tally.CountClip("\\c" + std::to_string(i % 10000));
    tally.CountClip("x\\c42");
    tally.CountClip("\\first");
    ASSERT_EQ(10001u, tally.size());
    EXPECT_EQ("\\c42", tally.key(43));
    EXPECT_EQ(3, tally.count(43));
    EXPECT_EQ(2, tally.count(0));
    EXPECT_EQ(2, tally.count(10000));
  }
}

}  // namespace
}  // namespace airtally
