// Byte lanes of one vector width, with the compiler's generic vectors:
// included once for each width by a file that scans text, inside a
// namespace of its own, after defining EDGE_LANES as 16 or 32. The 32-byte
// lanes go between EDGE_WIDE_VECTORS_BEGIN and _END (edge/vector_width.h).
// Needs <array>, <bit>, <cstdint>, <cstring> and <string_view>. Scans that need no width chosen at
// run time use the 16-byte lanes of edge/narrow_lanes.h instead.
//
// No include guard: each inclusion makes the lanes of its own width.

// Each lane holds one byte; a comparison gives a lane of all ones where it
// holds and zero elsewhere.
using Lanes = char __attribute__((vector_size(EDGE_LANES)));
inline constexpr size_t kLanes = EDGE_LANES;

// The kLanes bytes at `at`, which need no alignment.
inline Lanes Load(const char* at) {
  Lanes lanes;
  std::memcpy(&lanes, at, sizeof lanes);
  return lanes;
}

// kLanes copies of `byte`.
inline Lanes Splat(char byte) { return Lanes{} + byte; }

// One bit per lane, lane 0 in bit 0: set where the lane is all ones.
inline uint32_t MaskOf(Lanes lanes) {
#if defined(__x86_64__) && EDGE_LANES == 32
  return static_cast<uint32_t>(__builtin_ia32_pmovmskb256(lanes));
#elif defined(__x86_64__) && EDGE_LANES == 16
  return static_cast<uint32_t>(__builtin_ia32_pmovmskb128(lanes));
#else
  uint32_t mask = 0;
  for (size_t i = 0; i < kLanes; ++i) mask |= static_cast<uint32_t>(lanes[i] & 1) << i;
  return mask;
#endif
}

// The place of the highest lane set in `mask`, which is not zero: for scans
// that look from the end.
inline int HighestLane(uint32_t mask) { return 31 - std::countl_zero(mask); }

// A byte-match predicate: the bytes equal to one of `bytes`. Like every
// predicate of the pair filter it takes a vector, giving lanes of all ones
// where it holds, or one byte, giving whether it holds.
template <size_t kCount>
struct OneOf {
  std::array<char, kCount> bytes;

  [[gnu::always_inline]] Lanes operator()(Lanes lanes) const {
    Lanes match = lanes == Splat(bytes[0]);
    for (size_t i = 1; i < kCount; ++i) match |= lanes == Splat(bytes[i]);
    return match;
  }
  [[gnu::always_inline]] bool operator()(char byte) const {
    for (char one : bytes) {
      if (byte == one) return true;
    }
    return false;
  }
};

// The bytes equal to `byte`.
inline OneOf<1> EqualTo(char byte) { return {{byte}}; }

// The pair filter of a search for a string whose first byte `first` matches
// and whose byte `gap` places on `last` matches: lanes of all ones at each of
// the kLanes places from `at` where both match. Only the places it keeps
// need the whole string compared.
template <typename First, typename Last>
[[gnu::always_inline]] inline Lanes PairLanes(const char* at, size_t gap, First first, Last last) {
  return first(Load(at)) & last(Load(at + gap));
}

// The same at the one place `at`.
template <typename First, typename Last>
[[gnu::always_inline]] inline bool IsPairAt(const char* at, size_t gap, First first, Last last) {
  return first(at[0]) && last(at[gap]);
}

// The first place from `from` where `text` holds a string of `gap + 1` bytes
// that passes the pair filter and that `whole` (given the place) accepts;
// npos when there is none.
template <typename First, typename Last, typename Whole>
[[gnu::always_inline]] inline size_t FindPair(std::string_view text, size_t from, size_t gap,
                                              First first, Last last, Whole whole) {
  const char* const data = text.data();
  size_t at = from;
  for (; at + gap + kLanes <= text.size(); at += kLanes) {
    for (uint32_t hits = MaskOf(PairLanes(data + at, gap, first, last)); hits != 0;
         hits &= hits - 1) {
      const size_t candidate = at + std::countr_zero(hits);
      if (whole(candidate)) return candidate;
    }
  }
  for (; at + gap < text.size(); ++at) {
    if (IsPairAt(data + at, gap, first, last) && whole(at)) return at;
  }
  return std::string_view::npos;
}
