// Tests only: the checks of the byte lanes of one width against plain
// loops, included once for each width inside that width's namespace, after
// edge/byte_lanes.h and edge/text_rules_lanes.h (as a scan includes them).
//
// No include guard: each inclusion makes the checks of its own width.

// FindPair for `pattern` from every place of `text`, against find.
inline void ExpectPairsFound(std::string_view text, std::string_view pattern) {
  for (size_t from = 0; from <= text.size(); ++from) {
    const size_t found =
        FindPair(text, from, pattern.size() - 1, EqualTo(pattern.front()), EqualTo(pattern.back()),
                 [&](size_t at) { return text.substr(at, pattern.size()) == pattern; });
    ASSERT_EQ(text.find(pattern, from), found) << "from " << from;
  }
}

// RuleByteLanes at every place of `text` that has a byte after its lanes:
// a 0x1A, or a CR with no LF right after it.
inline void ExpectRuleBytes(std::string_view text) {
  for (size_t at = 0; at + kLanes < text.size(); ++at) {
    const uint32_t mask = MaskOf(RuleByteLanes(Load(text.data() + at), Load(text.data() + at + 1)));
    for (size_t i = 0; i < kLanes; ++i) {
      const char byte = text[at + i];
      const bool rule = byte == '\x1A' || (byte == '\r' && text[at + i + 1] != '\n');
      ASSERT_EQ(rule, (mask >> i & 1) != 0) << "at " << at << " lane " << i;
    }
  }
}

// The backward and the forward scan for `byte` over every stretch
// [floor, end) of `text`, against rfind and find.
inline void ExpectScansFind(std::string_view text, char byte) {
  for (size_t end = 0; end <= text.size(); ++end) {
    const size_t last = text.substr(0, end).rfind(byte);
    for (size_t floor = 0; floor <= end; ++floor) {
      const size_t expected =
          last != std::string_view::npos && last >= floor ? last : std::string_view::npos;
      ASSERT_EQ(expected,
                ScanBackward(text.data(), floor, end, text.size(), ByteTest{EqualTo(byte)}))
          << floor << " to " << end;
      const size_t first = text.substr(0, end).find(byte, floor);
      // A vector a step, as over a line, and the most a step takes, as
      // over a long text.
      const auto forward = [&]<size_t kVectors>() {
        const size_t found =
            ScanForward<kVectors>(text.data(), floor, end, text.size(), ByteTest{EqualTo(byte)},
                                  [](size_t) { return true; });
        return found == end ? std::string_view::npos : found;
      };
      ASSERT_EQ(first, forward.template operator()<1>()) << floor << " to " << end;
      ASSERT_EQ(first, forward.template operator()<64 / kLanes>()) << floor << " to " << end;
    }
  }
}
