// The clip tally and its index by tail.
#include "airtally/clip_tally.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "edge/narrow_lanes.h"

namespace airtally {
namespace {

namespace lanes = edge::narrow_lanes;

constexpr size_t kBlockSize = 1 << 20;

uint64_t Word(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// A hash of the tail's bytes, eight at a time; the last eight overlap the
// ones before when the size is no multiple of eight. Inline, because the
// tails are short and a library call would cost as much as the hashing.
uint32_t HashOf(std::string_view tail) {
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15;
  uint64_t hash = tail.size() * kMultiplier;
  const auto mix = [&hash](uint64_t word) {
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 32;
  };
  if (tail.size() >= 8) {
    for (size_t at = 0; at + 8 < tail.size(); at += 8) mix(Word(tail.data() + at));
    mix(Word(tail.data() + tail.size() - 8));
  } else {
    uint64_t word = 0;
    for (size_t i = 0; i < tail.size(); ++i) word |= uint64_t{uint8_t(tail[i])} << (8 * i);
    mix(word);
  }
  return static_cast<uint32_t>(hash);
}

// Whether two tails of the same size are equal, eight bytes at a time.
bool SameTail(std::string_view a, std::string_view b) {
  const size_t size = a.size();
  if (size < 8) {
    for (size_t i = 0; i < size; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  for (size_t at = 0; at + 8 < size; at += 8) {
    if (Word(a.data() + at) != Word(b.data() + at)) return false;
  }
  return Word(a.data() + size - 8) == Word(b.data() + size - 8);
}

}  // namespace

std::string_view ClipTail(std::string_view key) {
  // Sixteen bytes a step from the end: tails are short.
  size_t end = key.size();
  for (; end >= lanes::kLanes; end -= lanes::kLanes) {
    const uint32_t slashes =
        lanes::MaskOf(lanes::Load(key.data() + end - lanes::kLanes) == lanes::Splat('\\'));
    if (slashes != 0) return key.substr(end - lanes::kLanes + (31 - std::countl_zero(slashes)));
  }
  for (; end > 0; --end) {
    if (key[end - 1] == '\\') return key.substr(end - 1);
  }
  return key;
}

size_t ClipTally::FindSlot(std::string_view tail, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.clip == 0) return at;
    if (slot.hash != hash) continue;
    const Clip& clip = clips_[slot.clip - 1];
    if (clip.key_size - clip.tail_start == tail.size() && SameTail(clip.tail(), tail)) return at;
  }
}

void ClipTally::CountClips(std::span<const std::string_view> keys) {
  // Each tail is hashed once. A lookup in a large tally waits on memory
  // three times (the index place, the clip, its stored key), so the keys go
  // through in groups, each a step further ahead: while one group is
  // counted, the next has its stored keys fetched, the one after its clips
  // and the one after that its index places. A small tally stays in the
  // cache, where fetching ahead would only cost.
  constexpr size_t kGroup = 16;
  constexpr size_t kStages = 4;
  constexpr size_t kCachedSlots = 32768;
  struct Ahead {
    std::string_view tail;
    uint32_t hash;
  };
  Ahead ahead[kStages][kGroup];
  if (slots_.size() <= kCachedSlots) {
    for (const std::string_view key : keys) {
      const std::string_view tail = ClipTail(key);
      CountOne(key, tail, HashOf(tail));
    }
    return;
  }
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
        const Slot& slot = slots_[one.hash & (slots_.size() - 1)];
        if (stage == 0) {
          __builtin_prefetch(&slot);
        } else if (slot.clip != 0 && stage == 1) {
          __builtin_prefetch(&clips_[slot.clip - 1]);
        } else if (slot.clip != 0) {
          const Clip& clip = clips_[slot.clip - 1];
          __builtin_prefetch(clip.key + clip.key_size - 1);
        }
      }
    }
  }
}

void ClipTally::CountOne(std::string_view key, std::string_view tail, uint32_t hash) {
  if (!slots_.empty()) {
    const Slot& slot = slots_[FindSlot(tail, hash)];
    if (slot.clip != 0) {
      ++clips_[slot.clip - 1].count;
      return;
    }
  }
  if (2 * (clips_.size() + 1) > slots_.size()) Grow();
  clips_.push_back({Store(key), key.size(), key.size() - tail.size(), 1});
  slots_[FindSlot(tail, hash)] = {hash, static_cast<uint32_t>(clips_.size())};
}

const char* ClipTally::Store(std::string_view key) {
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
  return copy;
}

void ClipTally::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.clip == 0) continue;
    size_t at = slot.hash & mask;
    while (slots_[at].clip != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace airtally
