// Byte lanes of one vector width, with the compiler's generic vectors, and
// the two scans built on them: included once for each width by a file that
// scans text, inside a namespace of its own, after defining EDGE_LANES as 16
// or 32. The 32-byte lanes go between EDGE_WIDE_VECTORS_BEGIN and _END
// (edge/vector_width.h). Needs <algorithm>, <array>, <bit>, <cstdint>,
// <cstring> and <string_view>. Scans that need no width chosen at run time
// use the 16-byte lanes of edge/narrow_lanes.h instead.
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

// kLanes copies of `byte`. Spread as four bytes of a word: spread as a
// byte, the compiler stores it and reads it back as a word, and the read
// waits for the store.
inline Lanes Splat(char byte) {
  using Words = uint32_t __attribute__((vector_size(EDGE_LANES)));
  return __builtin_bit_cast(Lanes, Words{} + static_cast<uint8_t>(byte) * uint32_t{0x01010101});
}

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

// A byte-match predicate: the bytes equal to one of `bytes`. Like every byte
// predicate of the tests below it takes a vector, giving lanes of all ones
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
    bool match = byte == bytes[0];
    for (size_t i = 1; i < kCount; ++i) match |= byte == bytes[i];
    return match;
  }
};

// The bytes equal to `byte`.
inline OneOf<1> EqualTo(char byte) { return {{byte}}; }

// The scans below look at places of a text through a place test, which has
//  - reach(): how many bytes past a place its vector form reads;
//  - Mask(at): one bit per place for the kLanes places from `at` (bit 0
//    for `at`), reading the bytes up to `at + kLanes + reach() - 1`;
//  - At(data, at, stop): whether it holds at the one place `at` of
//    [data, data + stop), reading no byte at or past `stop`.
// Both forms are written side by side in the test, from one rule.

// The places where one byte passes `byte`.
template <typename Byte>
struct ByteTest {
  Byte byte;

  size_t reach() const { return 0; }
  [[gnu::always_inline]] uint32_t Mask(const char* at) const { return MaskOf(byte(Load(at))); }
  [[gnu::always_inline]] bool At(const char* data, size_t at, size_t) const {
    return byte(data[at]);
  }
};

template <typename Byte>
ByteTest(Byte) -> ByteTest<Byte>;

// The pair filter of a search for a string of `gap + 1` bytes: the places
// where `first` passes the byte and `last` the byte `gap` places on. Only
// the places it keeps need the whole string compared.
template <typename First, typename Last>
struct PairTest {
  First first;
  Last last;
  size_t gap;

  size_t reach() const { return gap; }
  // Mask's lanes before they are packed into bits, for a test that joins
  // this one to others (the block search's).
  [[gnu::always_inline]] Lanes Matches(const char* at) const {
    return first(Load(at)) & last(Load(at + gap));
  }
  [[gnu::always_inline]] uint32_t Mask(const char* at) const { return MaskOf(Matches(at)); }
  [[gnu::always_inline]] bool At(const char* data, size_t at, size_t stop) const {
    return at + gap < stop && first(data[at]) && last(data[at + gap]);
  }
};

template <typename First, typename Last>
PairTest(First, Last, size_t) -> PairTest<First, Last>;

// The pair filter of a search for `mark` (two bytes or more): its first and
// its last byte.
inline PairTest<OneOf<1>, OneOf<1>> MarkPair(std::string_view mark) {
  return {EqualTo(mark.front()), EqualTo(mark.back()), mark.size() - 1};
}

// The first place in [from, end) where `test` holds and `whole` (given the
// place) accepts it; `end` when there is none. The bytes [data, data + stop)
// exist (a vector may be loaded from before `from`), and `end` is at most
// `stop`. kVectors vectors a step while their places lie before `end` and
// their bytes before `stop`; then a vector a step over the places left, the
// last one loaded from as far on as its bytes allow, the places it holds
// before `at` or from `end` on left out; then a byte at a time over the
// places no vector can test: the last `reach()` ones, and those of a text
// shorter than a vector. Two vectors a step suit a long text with few places
// to stop at, one a line.
template <size_t kVectors = 1, typename Test, typename Whole>
[[gnu::always_inline]] inline size_t ScanForward(const char* data, size_t from, size_t end,
                                                 size_t stop, Test test, Whole whole) {
  constexpr size_t kStep = kVectors * kLanes;
  static_assert(kStep <= 64);
  // The places of `hits`, bit 0 for `at`, in order, until `whole` accepts
  // one.
  const auto first_whole = [&](size_t at, uint64_t hits) __attribute__((always_inline)) {
    for (; hits != 0; hits &= hits - 1) {
      const size_t place = at + std::countr_zero(hits);
      if (whole(place)) return place;
    }
    return end;
  };
  size_t at = from;
  for (; at + kStep <= end && at + kStep + test.reach() <= stop; at += kStep) {
    uint64_t hits = 0;
    for (size_t i = 0; i < kVectors; ++i) {
      hits |= uint64_t{test.Mask(data + at + i * kLanes)} << (i * kLanes);
    }
    if (const size_t found = first_whole(at, hits); found != end) return found;
  }
  if (stop >= kLanes + test.reach()) {
    // The last place a vector's bytes allow it to be loaded from.
    const size_t last = stop - kLanes - test.reach();
    while (at < end && at < last + kLanes) {
      const size_t load = std::min(at, last);
      uint64_t hits = uint64_t{test.Mask(data + load)} >> (at - load);
      if (end - at < kLanes) hits &= (uint64_t{1} << (end - at)) - 1;
      if (const size_t found = first_whole(at, hits); found != end) return found;
      at = load + kLanes;
    }
  }
  for (; at < end; ++at) {
    if (test.At(data, at, stop) && whole(at)) return at;
  }
  return end;
}

// The last place in [floor, end) where `test` holds; npos when there is
// none. The test's mask is taken as the answer: it must be exact, not a
// filter. The bytes [data, data + stop) exist, and `end + test.reach()` is
// at most `stop`. A vector a step from the end while its bytes lie there,
// its places before `floor` left out; then a byte at a time over the places
// left, which lie within the text's first vector's width.
template <typename Test>
[[gnu::always_inline]] inline size_t ScanBackward(const char* data, size_t floor, size_t end,
                                                  size_t stop, Test test) {
  size_t top = end;
  for (; top > floor && top >= kLanes; top -= kLanes) {
    uint32_t hits = test.Mask(data + top - kLanes);
    if (top - floor < kLanes) hits &= ~uint32_t{0} << (kLanes - (top - floor));
    if (hits != 0) return top - kLanes + HighestLane(hits);
  }
  for (; top > floor; --top) {
    if (test.At(data, top - 1, stop)) return top - 1;
  }
  return std::string_view::npos;
}

// The first place from `from` where `text` holds a string of `gap + 1` bytes
// that passes the pair filter and that `whole` (given the place) accepts;
// npos when there is none. kVectors as for ScanForward.
template <size_t kVectors = 1, typename First, typename Last, typename Whole>
[[gnu::always_inline]] inline size_t FindPair(std::string_view text, size_t from, size_t gap,
                                              First first, Last last, Whole whole) {
  // The places where the whole string fits.
  const size_t end = text.size() > gap ? text.size() - gap : 0;
  const size_t found =
      ScanForward<kVectors>(text.data(), from, end, text.size(), PairTest{first, last, gap}, whole);
  return found >= end ? std::string_view::npos : found;
}
