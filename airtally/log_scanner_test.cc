#include "airtally/log_scanner.h"

#include <gtest/gtest.h>

#include <random>

#include "airtally/testing/bytes_source.h"
#include "airtally/testing/plain_rules.h"
#include "airtally/testing/random_text.h"
#include "airtally/testing/scan_outcome.h"
#include "edge/testing/byte_files.h"

namespace airtally {
namespace {

using test_support::ScanOutcome;
using test_support::ScanStart;

const edge::VectorWidth kWidths[] = {edge::VectorWidth::k16, edge::BestVectorWidth()};
// Blocks from one byte to the real size, and lines followed piece by piece
// from one byte on (every line is long) to the real limit.
const struct Shape {
  size_t block;
  size_t long_line;
} kShapes[] = {{1, 1},  {5, 5},  {16, 16},  {100, 100},
               {7, 64}, {64, 7}, {3, 1000}, {edge::BlockBuffer::kBlockSize, LogScanner::kLongLine}};

// "\_РЕКЛАМА\" (cp1251)
#define ADS "\\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\"

TEST(LogScannerTest, ReaderRulesDecideWhatIsATakeLine) {
  const struct {
    std::string_view log;
    std::vector<std::string> keys;
  } cases[] = {
      {"1 Script take: 1 movie " ADS "A.avi\r\n", {ADS "A.avi"}},
      // A lone CR is dropped, even inside the mark.
      {"1 Scr\ript take: 1 movie " ADS "A.avi\r\n", {ADS "A.avi"}},
      {"1 Script take: 1 movie " ADS "A.avi\r", {ADS "A.avi"}},
      // A 0x1A ends its line; the line goes on being a take line before it.
      {"1 Script take: 1 movie " ADS "B.avi\x1A tail\r\n", {ADS "B.avi"}},
      {"1 Script take: 1\x1A movie " ADS "B.avi\r\n", {}},
      // A 0x1A at a line start (CRs aside) ends the log.
      {"\r\x1A"
       "1 Script take: 1 movie " ADS "C.avi\r\n",
       {}},
      {"x\n\x1A\n1 Script take: 1 movie " ADS "C.avi\r\n", {}},
      // Marks split by a line end are no take line.
      {"1 Script\ntake: 1 movie " ADS "D.avi\r\n", {}},
      {std::string_view("\0Script take:\0 movie " ADS "E\0\n", 34), {std::string(ADS "E\0", 12)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.log)));
    for (edge::VectorWidth width : kWidths) {
      for (const Shape& shape : kShapes) {
        edge::test_support::TempDir dir;
        ScanOutcome outcome;
        test_support::FastScan(dir, {}, c.log, shape.block, shape.long_line, width, outcome);
        std::vector<std::string> keys;
        for (const auto& [key, count] : outcome.tally) keys.push_back(key);
        EXPECT_EQ(c.keys, keys) << "block " << shape.block << " long line " << shape.long_line;
      }
    }
  }
}

// Random logs built from the pieces that matter, long lines among them.
std::string RandomLog(std::mt19937& random) {
  static const std::string_view kPieces[] = {
      "Script take:", " movie ",  ADS,    "\\_\xE4\xE8\xEA\xF2\xEE\xF0\\",
      " 00:00:3",     "0 ",       "\r\n", "\n",
      "\r",           "\x1A",     "2",    "x",
      "Shop",         "SHOP.avi", "\xD1", "Script",
      "take:"};
  return test_support::RandomText(random, {kPieces, 40, 25, 300, "xS:\r"});
}

TEST(LogScannerTest, AgreesWithPlainReadingOnRandomLogs) {
  std::mt19937 random(20261212);
  edge::test_support::TempDir dir;
  for (int round = 0; round < 400; ++round) {
    const std::string log = RandomLog(random);
    ScanStart start;
    if (round % 3 == 0) {
      start.search_text = round % 2 ? "shop" : "script take: 1 movie 00:00:30 \\_\xF0\xE5";
    }
    start.counting_mode = round % 5 == 0 ? CountingMode::AnnouncerOnly : CountingMode::All;
    start.in_announcer_block = round % 7 == 0;
    SCOPED_TRACE(testing::PrintToString(log));
    ScanOutcome plain;
    test_support::PlainScan(start, log, plain);
    for (edge::VectorWidth width : kWidths) {
      for (const Shape& shape : kShapes) {
        ScanOutcome fast;
        test_support::FastScan(dir, start, log, shape.block, shape.long_line, width, fast);
        ASSERT_EQ("", test_support::Difference(fast, plain))
            << "block " << shape.block << " long line " << shape.long_line;
      }
    }
  }
}

// The paths a line can take through the scan, each given the log that sends
// `line` down it; `cut` is a place in the line for a block to end at.
struct Path {
  const char* name;
  std::string log;
  size_t block;
  size_t long_line;
};
std::vector<Path> EveryPath(const std::string& line, size_t cut) {
  const size_t kBlock = edge::BlockBuffer::kBlockSize, kLong = LogScanner::kLongLine;
  return {
      {"whole in a block", "x\r\n" + line + "\r\n", kBlock, kLong},
      {"cut by a block's end", "x\r\n" + line + "\r\n", 3 + cut, kLong},
      {"after a lone CR", "x\r\n\r" + line + "\r\n", kBlock, kLong},
      {"before a 0x1A", "x\r\n" + line + "\x1A tail\r\n", kBlock, kLong},
      {"long", "x\r\n" + line + std::string(100, 'n') + "\r\n", 16, 64},
      {"long with a lone CR", "x\r\n" + line + "\r" + std::string(100, 'n') + "\r\n", 16, 64},
  };
}

// The marks and the folder markers with one byte changed in turn are no
// marks, on every path (and the marks past the real limit of a line held
// whole, 1 MiB): the scan does as the plain rules do, and the change changes
// what they do.
TEST(LogScannerTest, AMarkWithOneByteChangedIsNoMarkOnEveryPath) {
  const std::string take = "2 Script take: 1 movie 00:00:30 " ADS "A.avi";
  const ScanStart in_block{"", CountingMode::AnnouncerOnly, true};
  const ScanStart outside{"", CountingMode::AnnouncerOnly, false};
  const struct {
    std::string_view mark;
    std::string line;  // holds the mark once
    ScanStart start;
  } cases[] = {
      {test_support::kPlainTakeMark, take, {}},
      {test_support::kPlainMovieMark, take, {}},
      {test_support::kPlainAdvertising, take, {}},
      {test_support::kPlainAnnouncer,
       "2 Script take: 1 movie 00:00:30 D:" + std::string(test_support::kPlainAnnouncer) +
           "A" ADS "A.avi",
       outside},
      {test_support::kPlainProgramme,
       "2 Script take: 1 movie D:" + std::string(test_support::kPlainProgramme) + ADS "A.avi",
       in_block},
      {test_support::kPlainCredits,
       "2 Script take: 1 movie D:" + std::string(test_support::kPlainCredits) + ADS "A.avi",
       in_block},
  };
  edge::test_support::TempDir dir;
  for (const auto& c : cases) {
    const size_t at = c.line.find(c.mark);
    for (size_t k = 0; k <= c.mark.size(); ++k) {
      // k == size: the mark as it is.
      std::string line = c.line;
      if (k < c.mark.size()) ++line[at + k];
      SCOPED_TRACE(testing::PrintToString(line));
      std::vector<Path> paths = EveryPath(line, at + k);
      if (c.mark == test_support::kPlainTakeMark || c.mark == test_support::kPlainMovieMark) {
        paths.push_back({"over 1 MiB", "x\r\n" + line + std::string(LogScanner::kLongLine, 'n'),
                         edge::BlockBuffer::kBlockSize, LogScanner::kLongLine});
      }
      for (const Path& path : paths) {
        ScanOutcome plain;
        test_support::PlainScan(c.start, path.log, plain);
        if (k < c.mark.size() && path.name == std::string_view("whole in a block")) {
          ScanOutcome unchanged;
          test_support::PlainScan(c.start, "x\r\n" + c.line + "\r\n", unchanged);
          ASSERT_NE("", test_support::Difference(plain, unchanged));
        }
        for (edge::VectorWidth width : kWidths) {
          ScanOutcome fast;
          test_support::FastScan(dir, c.start, path.log, path.block, path.long_line, width, fast);
          ASSERT_EQ("", test_support::Difference(fast, plain)) << path.name;
        }
      }
    }
  }
}

TEST(LogScannerTest, LongTakeLineIsReadAgainWhole) {
  const std::string name(5000, 'n');
  const std::string log = "x\r\n2 Script take: 1 movie 00:00:15 " ADS + name +
                          "\r\n1 Script take: 1 movie " ADS "B\n" + std::string(3000, '\r') + "\n";
  for (edge::VectorWidth width : kWidths) {
    edge::test_support::TempDir dir;
    ScanOutcome outcome;
    test_support::FastScan(dir, {}, log, 64, 64, width, outcome);
    ASSERT_EQ(2u, outcome.tally.size());
    EXPECT_EQ("00:00:15 " ADS + name, outcome.tally[0].first);
    EXPECT_EQ(ADS "B", outcome.tally[1].first);
  }
}

// A long take line is read again by position; what is read again must be
// the line that was followed, or no count is made of it.
TEST(LogScannerTest, LongTakeLineChangedBeforeItIsReadAgainFailsTheRead) {
  const std::string take = "2 Script take: 1 movie 00:00:30 " ADS + std::string(300, 'n');
  const std::string log = "x\r\n" + take + "\r\n1 Script take: 1 movie " ADS "B\r\n";
  const auto rewritten = [&](size_t at, std::string_view bytes) {
    std::string again = log;
    return again.replace(at, bytes.size(), bytes);
  };
  const struct {
    const char* what;
    std::string again;
  } cases[] = {
      {"no longer a take line", rewritten(5, "Scrip+")},
      {"a line end inside", rewritten(100, "\n")},
      {"shorter", log.substr(0, 200)},
      {"a 0x1A at its start", rewritten(3, "\x1A")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunState state;
    edge::test_support::TempDir dir;
    edge::test_support::CapturedOutput console(dir);
    ConsoleEcho echo(console.stream());
    LogScanner scanner(TakeHandler(&state, &echo), 64);
    test_support::BytesSource source(log, 16, c.again);
    const Failure failure = scanner.Scan(source);
    EXPECT_EQ(FailureKind::kInOut, failure.kind);
    EXPECT_EQ(edge::kErrorReadFault, failure.code);
    EXPECT_EQ(0u, state.clip_tally.size());
  }
  // Unchanged, it counts.
  RunState state;
  edge::test_support::TempDir dir;
  edge::test_support::CapturedOutput console(dir);
  ConsoleEcho echo(console.stream());
  LogScanner scanner(TakeHandler(&state, &echo), 64);
  test_support::BytesSource source(log, 16);
  EXPECT_FALSE(scanner.Scan(source));
  EXPECT_EQ(2u, state.clip_tally.size());
}

// A failed read ends the scan with its error, the lines before counted.
TEST(LogScannerTest, ReadFailureInTheMiddleEndsTheScanAfterTheLinesBefore) {
  std::string log;
  for (int i = 0; i < 10; ++i) log += "1 Script take: 1 movie " ADS "A.avi\r\n";
  RunState state;
  edge::test_support::TempDir dir;
  edge::test_support::CapturedOutput console(dir);
  ConsoleEcho echo(console.stream());
  LogScanner scanner(TakeHandler(&state, &echo));
  test_support::BytesSource source(log, 100);
  source.FailAt(250, 23);
  const Failure failure = scanner.Scan(source);
  EXPECT_EQ(FailureKind::kInOut, failure.kind);
  EXPECT_EQ(23u, failure.code);
  ASSERT_EQ(1u, state.clip_tally.size());
  EXPECT_EQ(5, state.clip_tally.count(0));  // the lines of the first 200 bytes
}

// A long take line that ends the log ends the scan there, even when the log
// has grown by the time the line is read again.
TEST(LogScannerTest, LongLastTakeLineEndsTheLog) {
  const std::string log = "1 Script take: 1 movie " ADS + std::string(300, 'n');
  RunState state;
  edge::test_support::TempDir dir;
  edge::test_support::CapturedOutput console(dir);
  ConsoleEcho echo(console.stream());
  LogScanner scanner(TakeHandler(&state, &echo), 64);
  test_support::BytesSource source(log, 16, log + "\r\n1 Script take: 1 movie " ADS "Be\r\n");
  EXPECT_FALSE(scanner.Scan(source));
  EXPECT_FALSE(source.read_past_end());
  ASSERT_EQ(1u, state.clip_tally.size());
  EXPECT_EQ(ADS + std::string(300, 'n'), state.clip_tally.key(0));
}

}  // namespace
}  // namespace airtally
