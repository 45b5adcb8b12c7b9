// The block search of take_line_search.cc for one vector width: included
// once for each width, inside a namespace of its own that has the lanes of
// edge/byte_lanes.h and edge/text_rules_lanes.h.
//
// No include guard: each inclusion makes the search of its own width.

// What a block's search stops at, besides the bytes the text rules act on:
// the places where a line is found to be looked at (`Mask` and `At` give
// the candidates, `Holds` keeps the real ones) and how its line is judged.

// Every take line: the take mark (its first and last bytes stand right,
// then the whole mark). The lines found are mapped (TakeLineMap) when they
// are short enough: advertising mode reads the parts of every take line.
struct TakeMarkEvents {
  static constexpr bool kMapsLines = true;
  PairTest<OneOf<1>, OneOf<1>> pair = MarkPair(kTakeMark);

  [[gnu::always_inline]] bool Holds(const char* data, size_t at, size_t) const {
    return IsMarkAt(data + at, kTakeMark);
  }
  // The mark holds no LF: the line's end is looked for after it.
  size_t skip() const { return kTakeMark.size(); }
  bool IsTakeLineAt(std::string_view line, size_t at) const { return HoldsMovieMark(line, at); }
};

// The take lines that hold the search text: the text's places, case-blind
// (its first and last bytes fold right, then the whole text), before the
// marks of their line. Cheaper than every take line where the text is
// rarer than take lines, which a clip's name is.
struct SearchTextEvents {
  static constexpr bool kMapsLines = false;

  explicit SearchTextEvents(const FoldedSearch& search)
      : pair{OneOf<3>{search.first_bytes()}, OneOf<3>{search.last_bytes()},
             search.folded().size() - 1},
        folded(search.folded()) {}

  PairTest<OneOf<3>, OneOf<3>> pair;
  std::string_view folded;

  [[gnu::always_inline]] bool Holds(const char* data, size_t at, size_t stop) const {
    return stop - at >= folded.size() && FoldsTo({data + at, folded.size()}, folded);
  }
  // The text may hold a LF of its own: the line's end is looked for from
  // the byte after its start.
  size_t skip() const { return 1; }
  // A text that runs past its line's end holds a LF, or the CR before it,
  // which no place of the line can hold.
  bool IsTakeLineAt(std::string_view line, size_t at) const {
    return at + folded.size() <= line.size() && IsTakeLine(line);
  }
};

// The places of an event or of a byte the text rules act on.
template <typename Events>
struct EventTest {
  Events events;

  // The rule bytes' lanes read one byte on, which any pair's reach covers.
  size_t reach() const { return std::max<size_t>(events.pair.reach(), 1); }
  [[gnu::always_inline]] uint32_t Mask(const char* at) const {
    return MaskOf(events.pair.Matches(at) | RuleByteLanes(Load(at), Load(at + 1)));
  }
  [[gnu::always_inline]] bool At(const char* data, size_t at, size_t stop) const {
    return edge::IsRuleByte(data, at, stop) || events.pair.At(data, at, stop);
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
// the rules act on stands before it. Inlined: it runs for every line found.
[[gnu::always_inline]] inline size_t FindLineEnd(const char* data, size_t from, size_t stop,
                                                 bool* needs_rules) {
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

template <typename Events>
inline BlockFind NextInBlock(std::string_view block, size_t from, const Events& events) {
  const char* const data = block.data();
  const size_t stop = block.size();
  const auto is_event = [=](size_t at) __attribute__((always_inline)) {
    return edge::IsRuleByte(data, at, stop) || events.Holds(data, at, stop);
  };
  for (;;) {
    // Most of a block is lines that hold no event: two vectors a step.
    const size_t event =
        ScanForward<2>(data, from, stop, stop, EventTest<Events>{events}, is_event);
    if (event == stop) return {BlockFind::Kind::kNone, {}, stop};
    bool needs_rules = edge::IsRuleByte(data, event, stop);
    const size_t start = FindLineStart(data, from, event, stop);
    const size_t end =
        FindLineEnd(data, event + (needs_rules ? 1 : events.skip()), stop, &needs_rules);
    const size_t next = end == stop ? stop : end + 1;
    const std::string_view raw(data + start, end - start);
    if (needs_rules) return {BlockFind::Kind::kNeedsRules, raw, next};
    const std::string_view line = edge::WithoutCrBeforeLf(raw);
    if (events.IsTakeLineAt(line, event - start)) {
      BlockFind found{BlockFind::Kind::kTakeLine, line, next};
      if (Events::kMapsLines && line.size() <= TakeLineMap::kMostBytes &&
          stop - start >= kTakeLineMapReach) {
        found.mapped = true;
        found.map = MapTakeLine(data + start, line.size());
      }
      return found;
    }
    from = next;
  }
}

// The search of one width: for the search text's events when it is given.
inline BlockFind NextInBlock(std::string_view block, size_t from, const FoldedSearch* text) {
  if (text != nullptr) return NextInBlock(block, from, SearchTextEvents(*text));
  return NextInBlock(block, from, TakeMarkEvents{});
}
