#include "airtally/clip_tally.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "airtally/testing/plain_rules.h"
#include "edge/testing/guarded_bytes.h"
#include "edge/testing/random_bytes.h"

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
}

// Keys searched a vector a step from the end, at every size, on bytes of
// every value, against the rule.
TEST(ClipTallyTest, TailAgreesWithTheRuleAtTheEdgeOfReadableMemory) {
  std::mt19937 random(14);
  edge::test_support::GuardedBytes guarded(256);
  for (size_t size = 0; size <= 100; ++size) {
    for (int round = 0; round < 20; ++round) {
      const std::string key = edge::test_support::RandomBytes(random, size, "x\\");
      ASSERT_EQ(test_support::PlainTail(key), ClipTail(guarded.Place(key)))
          << testing::PrintToString(key);
    }
  }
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

TEST(ClipTallyTest, KeepsFirstSeenOrderOverManyClips) {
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

// A tally used again holds only what it counted since: its keys, stored
// again over the room of the first use, read back whole.
TEST(ClipTallyTest, ClearedTallyCountsAnew) {
  ClipTally tally;
  for (int i = 0; i < 30000; ++i) tally.CountClip("D:\\long folder\\c" + std::to_string(i));
  tally.Clear();
  EXPECT_EQ(0u, tally.size());
  for (int i = 0; i < 40000; ++i) tally.CountClip("E:\\" + std::to_string(i % 20000) + "\\d");
  tally.CountClip("\\c7");
  ASSERT_EQ(2u, tally.size());
  EXPECT_EQ("E:\\0\\d", tally.key(0));
  EXPECT_EQ(40000, tally.count(0));
  EXPECT_EQ("\\c7", tally.key(1));
  EXPECT_EQ(1, tally.count(1));
}

// A hash under which every tail collides: only the tails' bytes tell clips
// apart.
uint32_t OneHashForAll(std::string_view, uint64_t) { return 7; }

// Tails of every length from 1 to 40 bytes, each beside the tails that
// differ from it in one byte, at each place, each ending right before a page
// that cannot be read: all distinct clips, each found again by its own tail.
TEST(ClipTallyTest, TailsSharingAHashAreToldApartByEachByte) {
  for (size_t length = 1; length <= 40; ++length) {
    SCOPED_TRACE(length);
    // No backslash: the whole key is the tail.
    std::string tail(length, '\0');
    for (size_t i = 0; i < length; ++i) tail[i] = static_cast<char>('a' + i % 26);
    std::vector<std::string> keys = {tail};
    for (size_t i = 0; i < length; ++i) {
      keys.push_back(tail);
      keys.back()[i] = static_cast<char>(keys.back()[i] + 1);
    }
    ClipTally tally(OneHashForAll);
    edge::test_support::GuardedBytes guarded(64);
    for (int round = 0; round < 2; ++round) {
      for (const std::string& key : keys) tally.CountClip(guarded.Place(key));
    }
    ASSERT_EQ(keys.size(), tally.size());
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(keys[i], tally.key(i));
      EXPECT_EQ(2, tally.count(i));
    }
  }
}

// Many clips in one chain of places, past several growths of the index:
// first-seen order and every count kept.
TEST(ClipTallyTest, KeepsOrderAndCountsWhenEveryTailSharesAHash) {
  ClipTally tally(OneHashForAll);
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 300; ++i) tally.CountClip("x\\c" + std::to_string(i));
  }
  ASSERT_EQ(300u, tally.size());
  for (size_t i = 0; i < 300; ++i) {
    ASSERT_EQ("x\\c" + std::to_string(i), tally.key(i));
    ASSERT_EQ(3, tally.count(i));
  }
}

// The seeds the hash was given, by the tallies made in one test.
std::vector<uint64_t> seeds_seen;
uint32_t SeedRecordingHash(std::string_view tail, uint64_t seed) {
  seeds_seen.push_back(seed);
  return SeededTailHash(tail, seed);
}

// Each tally hashes with a seed of its own, so no list of names made in
// advance can make many tails of every run share a hash.
TEST(ClipTallyTest, EachTallyHasASeedOfItsOwn) {
  seeds_seen.clear();
  ClipTally first(SeedRecordingHash), second(SeedRecordingHash);
  first.CountClip("\\a");
  second.CountClip("\\a");
  ASSERT_EQ(2u, seeds_seen.size());
  EXPECT_NE(seeds_seen[0], seeds_seen[1]);
}

}  // namespace
}  // namespace airtally
