// The block search of take_line_search.cc for one vector width: included
// once for each width, inside a namespace of its own, after
// edge/byte_lanes.h and edge/text_rules_lanes.h.
//
// No include guard: each inclusion makes the search of its own width.

// One bit per lane of the kLanes bytes at `at`: a byte the text rules act on,
// or the place of a possible take mark (its first and last bytes stand
// right). The bytes up to `at + kLanes + kTakeMark.size() - 1` must exist.
inline uint64_t EventMask(const char* at) {
  const Lanes here = Load(at);
  const Lanes marked =
      PairLanes(at, kTakeMark.size() - 1, EqualTo(kTakeMark.front()), EqualTo(kTakeMark.back()));
  return MaskOf(marked | RuleByteLanes(here, Load(at + 1)));
}

// The first place in [from, stop) of a byte the rules act on or of a
// possible take mark that fits before `stop`; `stop` when there is none.
inline size_t FindEvent(const char* data, size_t from, size_t stop) {
  constexpr size_t kLast = kTakeMark.size() - 1;
  size_t at = from;
  for (; at + 2 * kLanes + kLast <= stop; at += 2 * kLanes) {
    const uint64_t events = EventMask(data + at) | EventMask(data + at + kLanes) << kLanes;
    if (events != 0) return at + std::countr_zero(events);
  }
  for (; at < stop; ++at) {
    if (edge::IsRuleByte(data, at, stop)) return at;
    if (at + kLast < stop &&
        IsPairAt(data + at, kLast, EqualTo(kTakeMark.front()), EqualTo(kTakeMark.back()))) {
      return at;
    }
  }
  return stop;
}

// The first LF in [from, stop), or `stop`; sets `*needs_rules` when a byte
// the rules act on stands before it.
inline size_t FindLineEnd(const char* data, size_t from, size_t stop, bool* needs_rules) {
  size_t at = from;
  for (; at + kLanes < stop; at += kLanes) {
    const Lanes here = Load(data + at);
    const uint64_t ends = MaskOf(here == Splat('\n'));
    const uint64_t rules = MaskOf(RuleByteLanes(here, Load(data + at + 1)));
    if ((ends | rules) == 0) continue;
    // Bytes after the LF belong to the next line.
    if (ends == 0) {
      *needs_rules = true;
      continue;
    }
    const int end = std::countr_zero(ends);
    if ((rules & ((uint64_t{1} << end) - 1)) != 0) *needs_rules = true;
    return at + end;
  }
  for (; at < stop; ++at) {
    if (data[at] == '\n') return at;
    if (edge::IsRuleByte(data, at, stop)) *needs_rules = true;
  }
  return stop;
}

// The start of the line that holds `at`: the place after the last LF in
// [floor, at), or `floor` when there is none. The bytes up to `stop` exist.
inline size_t FindLineStart(const char* data, size_t floor, size_t at, size_t stop) {
  for (; at >= floor + kLanes; at -= kLanes) {
    const uint32_t ends = MaskOf(Load(data + at - kLanes) == Splat('\n'));
    if (ends != 0) return at - kLanes + HighestLane(ends) + 1;
  }
  // Fewer than kLanes bytes are left, as when the line before was the last
  // one looked at: one load from `floor` covers them.
  if (floor + kLanes <= stop) {
    const uint32_t ends = MaskOf(Load(data + floor) == Splat('\n')) &
                          static_cast<uint32_t>((uint64_t{1} << (at - floor)) - 1);
    return ends == 0 ? floor : floor + HighestLane(ends) + 1;
  }
  for (; at > floor; --at) {
    if (data[at - 1] == '\n') return at;
  }
  return floor;
}

inline BlockFind NextInBlock(std::string_view block, size_t from) {
  const char* const data = block.data();
  const size_t stop = block.size();
  for (size_t at = from;;) {
    const size_t event = FindEvent(data, at, stop);
    if (event == stop) return {BlockFind::Kind::kNone, {}, stop};
    bool needs_rules = edge::IsRuleByte(data, event, stop);
    if (!needs_rules && std::memcmp(data + event, kTakeMark.data(), kTakeMark.size()) != 0) {
      at = event + 1;
      continue;
    }
    const size_t start = FindLineStart(data, from, event, stop);
    const size_t end =
        FindLineEnd(data, event + (needs_rules ? 1 : kTakeMark.size()), stop, &needs_rules);
    const size_t next = end == stop ? stop : end + 1;
    const std::string_view raw(data + start, end - start);
    if (needs_rules) return {BlockFind::Kind::kNeedsRules, raw, next};
    const std::string_view line = edge::WithoutCrBeforeLf(raw);
    if (HoldsMovieMark(line, event - start)) return {BlockFind::Kind::kTakeLine, line, next};
    at = from = next;
  }
}
