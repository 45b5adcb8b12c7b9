// Byte lanes of one vector width, with the compiler's generic vectors:
// included once for each width by a file that scans text, inside a
// namespace of its own, after defining EDGE_LANES as 16 or 32. The 32-byte
// lanes go between EDGE_WIDE_VECTORS_BEGIN and _END (edge/vector_width.h).
// Needs <bit>, <cstdint> and <cstring>. Scans that need no width chosen at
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
