// How often each advertising clip went to air.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace airtally {

// The tail that identifies a clip in a key: the text from the key's last
// backslash (included) to its end, or the whole key when it has none.
std::string_view ClipTail(std::string_view key);

// A hash of a clip's tail under a tally's seed.
using TailHash = uint32_t (*)(std::string_view tail, uint64_t seed);

// The tally's hash: every byte of the tail and every bit of the seed move it.
uint32_t SeededTailHash(std::string_view tail, uint64_t seed);

// The clips in the order they were first seen, each with the key of its first
// counted airing and its number of airings. Keys are matched by their tails,
// in full and case-sensitively. A lookup costs the same however many clips
// there are: the entries are indexed by a hash of their tails, seeded anew
// for each tally so that no list of names chosen in advance can make many
// tails share a hash. The seed changes where entries sit in the index, never
// what the tally holds or its order.
class ClipTally {
 public:
  // `hash` is for tests, which give one under which tails share a hash;
  // without it the tally calls SeededTailHash directly, where it is inlined.
  explicit ClipTally(TailHash hash = nullptr);

  // Counts `airings` airings of `key`: adds them to the count of the entry
  // whose tail equals the key's tail, or appends the key as a new entry
  // with that count.
  void CountClip(std::string_view key, int64_t airings = 1) {
    CountClip(key, ClipTail(key), airings);
  }
  // The same, with the key's tail (a view of its end) already found.
  void CountClip(std::string_view key, std::string_view tail, int64_t airings = 1);

  // Forgets every clip and keeps the room they took, for a tally used again.
  void Clear();

  size_t size() const { return clips_.size(); }
  std::string_view key(size_t i) const { return {clips_[i].key, clips_[i].key_size}; }
  int64_t count(size_t i) const { return clips_[i].count; }

 private:
  // One clip: its stored key, where the key's tail starts and its count,
  // together, so that a lookup that finds it touches one place.
  struct Clip {
    const char* key;
    size_t key_size;
    size_t tail_start;
    int64_t count;
    std::string_view tail() const { return {key + tail_start, key_size - tail_start}; }
  };

  // One place of the open-addressing index. The tail's hash is kept, so
  // that growing the index needs no tail hashed again and a lookup compares
  // tails only where the hashes agree; and where the tail is, so that a
  // lookup reads its bytes without waiting for its clip.
  struct Slot {
    const char* tail = nullptr;
    uint32_t hash = 0;
    uint32_t clip = 0;  // the clip's number plus one; 0 for a free place
  };

  // The place of the tail with `hash`, or the free place where it belongs.
  size_t FindSlot(std::string_view tail, uint32_t hash) const;
  void Grow();
  // A lasting copy of `key`, in large blocks that never move.
  const char* Store(std::string_view key);

  TailHash hash_;  // a test's, or nullptr
  uint64_t seed_;
  std::vector<Clip> clips_;  // in the order first seen
  std::vector<Slot> slots_;  // a power of two, at most half used
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t last_block_size_ = 0;
  char* block_next_ = nullptr;  // the free end of the last block
  size_t block_free_ = 0;
};

}  // namespace airtally
