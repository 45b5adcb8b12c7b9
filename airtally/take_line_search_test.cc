#include "airtally/take_line_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "airtally/fold_to_oem.h"
#include "airtally/testing/plain_rules.h"
#include "airtally/testing/random_text.h"
#include "edge/testing/guarded_bytes.h"

namespace airtally {
namespace {

// The search done a line at a time: the first line from `from` on that
// holds a byte the text rules act on (a 0x1A, or a CR that no LF follows in
// the block), or else holds both marks and, given a search text, that text
// folded.
BlockFind PlainNext(std::string_view block, size_t from, std::string_view text) {
  for (size_t start = from; start < block.size();) {
    const size_t lf = block.find('\n', start);
    const size_t end = lf == std::string_view::npos ? block.size() : lf;
    const size_t next = lf == std::string_view::npos ? block.size() : lf + 1;
    std::string_view line = block.substr(start, end - start);
    for (size_t i = 0; i < line.size(); ++i) {
      const bool lone_cr = line[i] == '\r' && (i + 1 < line.size() || lf == std::string_view::npos);
      if (line[i] == '\x1A' || lone_cr) return {BlockFind::Kind::kNeedsRules, line, next};
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const bool holds_text =
        text.empty() || FoldToOem(line).find(FoldToOem(text)) != std::string::npos;
    if (test_support::PlainIsTakeLine(line) && holds_text) {
      return {BlockFind::Kind::kTakeLine, line, next};
    }
    start = next;
  }
  return {BlockFind::Kind::kNone, {}, block.size()};
}

std::string RandomBlock(std::mt19937& random) {
  static const std::string_view kPieces[] = {"Script take:",
                                             " movie ",
                                             "\r\n",
                                             "\n",
                                             "\r",
                                             "\x1A",
                                             "x",
                                             "Scr",
                                             "ipt",
                                             "take:",
                                             " ",
                                             "S",
                                             ":",
                                             "k",
                                             "Script take;",
                                             "Script tame:",
                                             "Script take: 1 movie D:\\a.avi\r\n",
                                             "\xC1\xE0\xED\xEA",
                                             "\xE1\xC0\xCD\xCA",
                                             " 01:02:03",
                                             " 01:02:0",
                                             "\\_"};
  std::string block = test_support::RandomText(random, {kPieces, 60, 20, 90, "x \r"});
  // Now and then a byte of any value, NUL among them.
  for (char& byte : block) {
    if (random() % 32 == 0) byte = static_cast<char>(random());
  }
  return block;
}

// Both widths against the plain search from every line start, on blocks of
// every size that end right before a page that cannot be read: a read past
// the block faults. Every take line, and the take lines that hold a search
// text: one byte, one that folds from a capital and a small letter, one
// with a LF, one that crosses the marks. The maps given with take lines are
// the lines' own.
class TakeLineSearchTest : public testing::TestWithParam<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(Texts, TakeLineSearchTest,
                         testing::Values("", "k", "\xC1\xC0\xCD\xCA", "x\nS", "movie d:\\a",
                                         "take: 1"));

TEST_P(TakeLineSearchTest, AgreesWithThePlainSearchAtTheEdgeOfReadableMemory) {
  std::mt19937 random(25);
  edge::test_support::GuardedBytes guarded(8192);
  const std::string_view text = GetParam();
  const FoldedSearch folded(text);
  for (edge::VectorWidth width : {edge::VectorWidth::k16, edge::BestVectorWidth()}) {
    const TakeLineSearch search(width);
    size_t mapped = 0;
    for (int round = 0; round < 20000; ++round) {
      const std::string_view block = guarded.Place(RandomBlock(random));
      SCOPED_TRACE(testing::PrintToString(std::string(block)));
      for (size_t from = 0; from < block.size();) {
        const BlockFind fast = search.Next(block, from, text.empty() ? nullptr : &folded);
        const BlockFind plain = PlainNext(block, from, text);
        ASSERT_EQ(plain.kind, fast.kind) << "from " << from;
        ASSERT_EQ(plain.line.data(), fast.line.data()) << "from " << from;
        ASSERT_EQ(plain.line.size(), fast.line.size()) << "from " << from;
        ASSERT_EQ(plain.next, fast.next) << "from " << from;
        if (fast.mapped) {
          ASSERT_EQ(BlockFind::Kind::kTakeLine, fast.kind);
          const TakeLineMap map = test_support::PlainMap(fast.line);
          for (size_t word = 0; word < 2; ++word) {
            ASSERT_EQ(map.backslashes[word], fast.map.backslashes[word]) << "from " << from;
            ASSERT_EQ(map.duration_blanks[word], fast.map.duration_blanks[word]) << "from " << from;
          }
          ++mapped;
        }
        if (fast.kind == BlockFind::Kind::kNone) break;
        from = fast.next;
      }
    }
    // Every take line's search maps the lines; a search text's needs none.
    EXPECT_EQ(text.empty(), mapped > 0);
  }
}

}  // namespace
}  // namespace airtally
