// The block search of take_line_search.cc for one vector width: included
// once for each width, inside a namespace of its own that has the lanes of
// edge/byte_lanes.h and edge/text_rules_lanes.h.
//
// No include guard: each inclusion makes the search of its own width.

// The places a block's search stops at: a possible take mark (its first and
// last bytes stand right) or a byte the text rules act on.
struct EventTest {
  PairTest<OneOf<1>, OneOf<1>> take = MarkPair(kTakeMark);

  // The rule bytes' lanes read one byte on, which the mark's reach covers.
  size_t reach() const { return take.reach(); }
  [[gnu::always_inline]] uint32_t Mask(const char* at) const {
    return MaskOf(take.Matches(at) | RuleByteLanes(Load(at), Load(at + 1)));
  }
  [[gnu::always_inline]] bool At(const char* data, size_t at, size_t stop) const {
    return edge::IsRuleByte(data, at, stop) || take.At(data, at, stop);
  }
};

// The places of a LF or of a byte the text rules act on.
struct LineEndTest {
  size_t reach() const { return 1; }
  [[gnu::always_inline]] uint32_t Mask(const char* at) const {
    const Lanes here = Load(at);
    return MaskOf((here == Splat('\n')) | RuleByteLanes(here, Load(at + 1)));
  }
  [[gnu::always_inline]] bool At(const char* data, size_t at, size_t stop) const {
    return data[at] == '\n' || edge::IsRuleByte(data, at, stop);
  }
};

inline bool AnyPlace(size_t) { return true; }

// The first LF in [from, stop), or `stop`; sets `*needs_rules` when a byte
// the rules act on stands before it.
inline size_t FindLineEnd(const char* data, size_t from, size_t stop, bool* needs_rules) {
  const size_t end = ScanForward(data, from, stop, stop, LineEndTest{}, AnyPlace);
  if (end == stop || data[end] == '\n') return end;
  *needs_rules = true;
  return ScanForward(data, end, stop, stop, ByteTest{EqualTo('\n')}, AnyPlace);
}

// The start of the line that holds `at`: the place after the last LF in
// [floor, at), or `floor` when there is none. The bytes up to `stop` exist.
inline size_t FindLineStart(const char* data, size_t floor, size_t at, size_t stop) {
  const size_t lf = ScanBackward(data, floor, at, stop, ByteTest{EqualTo('\n')});
  return lf == std::string_view::npos ? floor : lf + 1;
}

inline BlockFind NextInBlock(std::string_view block, size_t from) {
  const char* const data = block.data();
  const size_t stop = block.size();
  const auto is_event = [=](size_t at) __attribute__((always_inline)) {
    return edge::IsRuleByte(data, at, stop) || IsMarkAt(data + at, kTakeMark);
  };
  for (;;) {
    // Most of a block is lines that are no take lines: two vectors a step.
    const size_t event = ScanForward<2>(data, from, stop, stop, EventTest{}, is_event);
    if (event == stop) return {BlockFind::Kind::kNone, {}, stop};
    bool needs_rules = edge::IsRuleByte(data, event, stop);
    const size_t start = FindLineStart(data, from, event, stop);
    const size_t end =
        FindLineEnd(data, event + (needs_rules ? 1 : kTakeMark.size()), stop, &needs_rules);
    const size_t next = end == stop ? stop : end + 1;
    const std::string_view raw(data + start, end - start);
    if (needs_rules) return {BlockFind::Kind::kNeedsRules, raw, next};
    const std::string_view line = edge::WithoutCrBeforeLf(raw);
    if (HoldsMovieMark(line, event - start)) return {BlockFind::Kind::kTakeLine, line, next};
    from = next;
  }
}
