// The clip tally and its index by tail.
#include "airtally/clip_tally.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "edge/narrow_lanes.h"

namespace airtally {
namespace {

namespace lanes = edge::narrow_lanes;

// The keys' blocks grow from 4 KiB to 1 MiB: a log scanned ahead keeps
// tallies of its own, most of them small, and a fresh megabyte for each
// would be mapped and unmapped again for every log.
constexpr size_t kFirstBlockSize = 4096;
constexpr size_t kLastBlockSize = 1 << 20;

uint64_t Word(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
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
  const size_t slash = lanes::ScanBackward(key.data(), 0, key.size(), key.size(),
                                           lanes::ByteTest{lanes::EqualTo('\\')});
  return slash == std::string_view::npos ? key : key.substr(slash);
}

ClipTally::ClipTally(TailHash hash) : hash_(hash) {
  // The processor's cycle count and where this run's stack lies: no two
  // runs alike, and nothing a list of names can be built against.
  const int local = 0;
  seed_ = reinterpret_cast<uintptr_t>(&local);
#if defined(__x86_64__)
  seed_ ^= __builtin_ia32_rdtsc();
#endif
}

// A hash of the tail's bytes, eight at a time, from the seed; the last eight
// overlap the ones before when the size is no multiple of eight. Each step
// is a bijection of the state, so two tails of one size collide only in the
// 32 bits kept, which the seed moves. Written out here rather than a
// library's hash called, because the tails are short and the call would
// cost as much as the hashing.
uint32_t SeededTailHash(std::string_view tail, uint64_t seed) {
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15;
  uint64_t hash = (seed ^ tail.size()) * kMultiplier;
  const auto mix = [&hash](uint64_t word) {
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 29;
  };
  if (tail.size() >= 8) {
    for (size_t at = 0; at + 8 < tail.size(); at += 8) mix(Word(tail.data() + at));
    mix(Word(tail.data() + tail.size() - 8));
  } else {
    uint64_t word = 0;
    for (size_t i = 0; i < tail.size(); ++i) word |= uint64_t{uint8_t(tail[i])} << (8 * i);
    mix(word);
  }
  // The high half of a last product, which every bit of the state moves.
  return static_cast<uint32_t>(((hash ^ seed) * kMultiplier) >> 32);
}

size_t ClipTally::FindSlot(std::string_view tail, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.clip == 0) return at;
    if (slot.hash != hash) continue;
    const Clip& clip = clips_[slot.clip - 1];
    if (clip.key_size - clip.tail_start == tail.size() &&
        SameTail({slot.tail, tail.size()}, tail)) {
      return at;
    }
  }
}

void ClipTally::CountClip(std::string_view key, std::string_view tail, int64_t airings) {
  const uint32_t hash = hash_ ? hash_(tail, seed_) : SeededTailHash(tail, seed_);
  if (slots_.empty()) Grow();
  size_t at = FindSlot(tail, hash);
  if (slots_[at].clip != 0) {
    clips_[slots_[at].clip - 1].count += airings;
    return;
  }
  if (2 * (clips_.size() + 1) > slots_.size()) {
    Grow();
    at = FindSlot(tail, hash);
  }
  clips_.push_back({Store(key), key.size(), key.size() - tail.size(), airings});
  slots_[at] = {clips_.back().tail().data(), hash, static_cast<uint32_t>(clips_.size())};
}

const char* ClipTally::Store(std::string_view key) {
  if (blocks_.empty() || key.size() > block_free_) {
    const size_t grown = kFirstBlockSize << std::min<size_t>(blocks_.size(), 8);
    const size_t size = std::max(std::min(grown, kLastBlockSize), key.size());
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    last_block_size_ = size;
    block_next_ = blocks_.back().get();
    block_free_ = size;
  }
  char* const copy = block_next_;
  std::memcpy(copy, key.data(), key.size());
  block_next_ += key.size();
  block_free_ -= key.size();
  return copy;
}

void ClipTally::Clear() {
  clips_.clear();
  std::fill(slots_.begin(), slots_.end(), Slot{});
  // The last block is the largest: the keys start there again.
  if (blocks_.empty()) return;
  blocks_.erase(blocks_.begin(), blocks_.end() - 1);
  block_next_ = blocks_.back().get();
  block_free_ = last_block_size_;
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
