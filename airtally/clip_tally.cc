// The clip tally and its index by tail.
#include "airtally/clip_tally.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace airtally {
namespace {

constexpr size_t kBlockSize = 1 << 20;

uint32_t HashOf(std::string_view tail) {
  return static_cast<uint32_t>(std::hash<std::string_view>()(tail));
}

}  // namespace

std::string_view ClipTail(std::string_view key) {
  // Tails are short: a byte loop from the end beats a library search here.
  for (size_t at = key.size(); at > 0; --at) {
    if (key[at - 1] == '\\') return key.substr(at - 1);
  }
  return key;
}

size_t ClipTally::FindSlot(std::string_view tail, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.entry == 0) return at;
    if (slot.hash == hash && ClipTail(clip_keys_[slot.entry - 1]) == tail) return at;
  }
}

void ClipTally::CountClips(std::span<const std::string_view> keys) {
  // Each tail is hashed once. A lookup in a large tally waits on memory
  // three times (the index place, the entry, the stored key), so the keys
  // go through in groups, each a step further ahead: while one group is
  // counted, the next has its stored keys fetched, the one after its
  // entries and the one after that its index places. A small tally stays in
  // the cache, where fetching ahead would only cost.
  constexpr size_t kGroup = 8;
  constexpr size_t kStages = 4;
  constexpr size_t kCachedSlots = 32768;
  struct Ahead {
    std::string_view tail;
    uint32_t hash;
  };
  Ahead ahead[kStages][kGroup];
  const bool fetch = slots_.size() > kCachedSlots;
  const size_t groups = (keys.size() + kGroup - 1) / kGroup;
  for (size_t step = 0; step < groups + kStages - 1; ++step) {
    // The group `stage` steps behind the newest one is at stage `stage`.
    for (size_t stage = 0; stage < kStages; ++stage) {
      if (step < stage || step - stage >= groups) continue;
      const size_t group = step - stage;
      Ahead* const row = ahead[group % kStages];
      const size_t first = group * kGroup;
      for (size_t i = first; i < std::min(first + kGroup, keys.size()); ++i) {
        Ahead& one = row[i - first];
        if (stage == 0) {
          one.tail = ClipTail(keys[i]);
          one.hash = HashOf(one.tail);
        }
        if (stage == kStages - 1) {
          CountOne(keys[i], one.tail, one.hash);
          continue;
        }
        if (!fetch) continue;
        const Slot& slot = slots_[one.hash & (slots_.size() - 1)];
        if (stage == 0) {
          __builtin_prefetch(&slot);
        } else if (slot.entry != 0 && stage == 1) {
          __builtin_prefetch(&clip_keys_[slot.entry - 1]);
          __builtin_prefetch(&clip_counts_[slot.entry - 1]);
        } else if (slot.entry != 0) {
          const std::string_view stored = clip_keys_[slot.entry - 1];
          __builtin_prefetch(stored.data() + stored.size() - 1);
        }
      }
    }
  }
}

void ClipTally::CountOne(std::string_view key, std::string_view tail, uint32_t hash) {
  if (!slots_.empty()) {
    const Slot& slot = slots_[FindSlot(tail, hash)];
    if (slot.entry != 0) {
      ++clip_counts_[slot.entry - 1];
      return;
    }
  }
  if (2 * (clip_counts_.size() + 1) > slots_.size()) Grow();
  const std::string_view stored = Store(key);
  clip_keys_.push_back(stored);
  clip_counts_.push_back(1);
  slots_[FindSlot(tail, hash)] = {hash, static_cast<uint32_t>(clip_counts_.size())};
}

std::string_view ClipTally::Store(std::string_view key) {
  if (blocks_.empty() || key.size() > block_free_) {
    const size_t size = std::max(kBlockSize, key.size());
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    block_next_ = blocks_.back().get();
    block_free_ = size;
  }
  char* const copy = block_next_;
  std::memcpy(copy, key.data(), key.size());
  block_next_ += key.size();
  block_free_ -= key.size();
  return {copy, key.size()};
}

void ClipTally::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.entry == 0) continue;
    size_t at = slot.hash & mask;
    while (slots_[at].entry != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace airtally
