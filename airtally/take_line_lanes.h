// The vector form of the places a take line's map notes (TakeLineMap of
// airtally/take_line.h): included after edge/byte_lanes.h, once for each
// width, inside that width's namespace.
//
// No include guard: each inclusion makes the lanes of its own width.

// Lanes of all ones where a backslash stands.
[[gnu::always_inline]] inline Lanes BackslashLanes(const char* at) {
  return Load(at) == Splat('\\');
}

// Lanes of all ones where the blank of a duration field " HH:MM:SS" stands:
// of its nine bytes only the blank and the two colons are tested. Reads the
// kLanes + 6 bytes from `at`.
[[gnu::always_inline]] inline Lanes DurationBlankLanes(const char* at) {
  return (Load(at) == Splat(' ')) & (Load(at + 3) == Splat(':')) & (Load(at + 6) == Splat(':'));
}

// How many bytes from a line's start MapTakeLine reads.
inline constexpr size_t kTakeLineMapReach = TakeLineMap::kMostBytes + 6;

// The map of the take line of `size` bytes (at most TakeLineMap::kMostBytes)
// at `line`, whose first kTakeLineMapReach bytes can be read: a fixed number
// of vectors, whatever the line's length, and the places past its end left
// out.
[[gnu::always_inline]] inline TakeLineMap MapTakeLine(const char* line, size_t size) {
  TakeLineMap map = {{0, 0}, {0, 0}};
  for (size_t at = 0; at < TakeLineMap::kMostBytes; at += kLanes) {
    const size_t shift = at % 64;
    map.backslashes[at / 64] |= uint64_t{MaskOf(BackslashLanes(line + at))} << shift;
    map.duration_blanks[at / 64] |= uint64_t{MaskOf(DurationBlankLanes(line + at))} << shift;
  }
  // The places before `end`, a bit for each.
  const auto keep_before = [](uint64_t* places, size_t end) {
    for (size_t word = 0; word < 2; ++word) {
      const size_t first = 64 * word;
      if (end <= first) {
        places[word] = 0;
      } else if (end - first < 64) {
        places[word] &= (uint64_t{1} << (end - first)) - 1;
      }
    }
  };
  keep_before(map.backslashes, size);
  // A field's blank stands at least eight bytes before the line's end.
  keep_before(map.duration_blanks, size >= 8 ? size - 8 : 0);
  return map;
}
