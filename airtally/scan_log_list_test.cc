// Tests of the scan of a list of logs.
#include "airtally/scan_log_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "airtally/log_queue.h"
#include "airtally/testing/scan_outcome.h"
#include "edge/testing/byte_files.h"
#include "edge/testing/temp_dir.h"

namespace airtally {
namespace {

// Each case runs with one thread, with two, and with more than the logs.
class ScanLogListTest : public ::testing::TestWithParam<unsigned> {
 protected:
  // Scans the list `list` of the folder's logs; returns the console text.
  std::string Scan(std::string_view list, RunState& state, Failure* failure = nullptr) {
    // The list text becomes a file in the test folder, and the scan uses GetParam() threads with
    // read-ahead left on. When the caller asks for no failure back, the scan must succeed.
    edge::File list_file = edge::test_support::OpenBytes(dir_, list, "list.txt");
    edge::LineReader reader(&list_file);
    edge::test_support::CapturedOutput console(dir_);
    Failure result = ScanLogList(reader, state, console.stream(), GetParam());
    if (failure)
      *failure = result;
    else
      EXPECT_FALSE(result);
    return console.Bytes();
  }

  std::string Log(std::string_view name, std::string_view text) { return dir_.Write(name, text); }

  // Keeps the tally's own index order, so comparing with PlainScan's tally also checks that clips
  // enter in the order one thread would add them.
  static std::vector<std::pair<std::string, int64_t>> Tally(const RunState& state) {
    std::vector<std::pair<std::string, int64_t>> tally;
    for (size_t i = 0; i < state.clip_tally.size(); ++i) {
      tally.emplace_back(state.clip_tally.key(i), state.clip_tally.count(i));
    }
    return tally;
  }

  edge::test_support::TempDir dir_;
};

TEST_P(ScanLogListTest, EchoesLogPathsCountsTakesAndSkipsMissingLogs) {
  // Of the two takes in a.log, only one enters the tally; the count of 2 below comes from a.log
  // being scanned twice.
  const std::string a =
      Log("a.log",
          "06:00 Device ok\r\n"
          "06:01 Script take: 1 movie 00:00:30 D:\\\\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\Shop.avi\r\n"
          "06:02 Script take: 1 film 00:00:30 D:\\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\Skip.avi\r\n");
  // Never written, so opening it fails: it is still echoed with "* ", then skipped without being
  // scanned.
  const std::string missing = (dir_.path() / "missing.log").string();
  RunState state;
  // Five lines, three echoes: "not a log" and the path with a trailing space name no log and pass
  // without a word. No skipped-count line is expected because the capture is not a console.
  const std::string list = a + "\r\nnot a log\r\n" + missing + "\r\n" + a + "\r\n" + a + " \r\n";
  EXPECT_EQ("* " + a + "\r\n* " + missing + "\r\n* " + a + "\r\n", Scan(list, state));
  ASSERT_EQ(1u, state.clip_tally.size());
  EXPECT_EQ(2, state.clip_tally.count(0));  // the same log listed twice counts twice
}

TEST_P(ScanLogListTest, AnnouncerBlockRunsOnIntoTheNextLog) {
  const std::string first =
      Log("1.log", "21:00 Script take: 1 movie D:\\_\xE4\xE8\xEA\xF2\xEE\xF0\\a.avi\n");
  const std::string second =
      Log("2.log", "09:00 Script take: 1 movie D:\\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\Shop.avi\n");
  RunState state;
  Scan(first + "\n" + second + "\n", state);
  // The block opened by 1.log's take is kept in RunState across the log boundary. With threads,
  // 2.log must still be judged as if scanned after 1.log ended.
  EXPECT_TRUE(state.in_announcer_block);
  EXPECT_EQ(0u, state.clip_tally.size());  // in a block, and the line begins with "0"
}

TEST_P(ScanLogListTest, InputEndedByAMarkDoesNotEndTheNextLog) {
  const std::string take = "1 Script take: 1 movie \\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\A.avi\r\n";
  // The 0x1A byte at the start ends x.log's input before its take, so the single count must come
  // from y.log, read whole.
  const std::string ended = Log("x.log", "\x1A" + take);
  const std::string whole = Log("y.log", take);
  RunState state;
  Scan(ended + "\n" + whole + "\n", state);
  ASSERT_EQ(1u, state.clip_tally.size());
  EXPECT_EQ(1, state.clip_tally.count(0));
}

TEST_P(ScanLogListTest, SearchEchoPrecedesTheConversionFailure) {
  const std::string log = Log("s.log",
                              "1 Script take: 1 movie 00:00:10 Shop.avi\n"
                              "1 Script take: 1 movie 00:0x:1z Shop.avi\n"
                              "1 Script take: 1 movie 00:00:10 Shop.avi\n");
  RunState state;
  state.SetSearchText("Shop");
  Failure failure;
  // Each matching take is echoed with "\r\n" and followed by a totals line. The second take's
  // duration cannot be converted: its line is echoed, then the scan stops, and the third take
  // never appears.
  EXPECT_EQ("* " + log +
                "\r\n1 Script take: 1 movie 00:00:10 Shop.avi\r\n0 0 10(10 cek )\r\n"
                "1 Script take: 1 movie 00:0x:1z Shop.avi\r\n",
            Scan(log + "\n", state, &failure));
  EXPECT_EQ(FailureKind::kConvert, failure.kind);
  // The failure carries the field that would not convert.
  EXPECT_EQ("1z", failure.text);
  // Two airings although only one totals line was written: the failing take is counted, and the
  // third is never reached.
  EXPECT_EQ(2, state.search_totals.airing_count);
}

// A random list of logs: takes from the advertising, announcer and other
// folders, lines that open and close blocks, lines that begin with "2" or
// not, missing logs and empty ones, so that blocks run on across logs and
// logs begin inside and outside them.
struct RandomList {
  std::vector<std::string> paths;
  std::vector<std::string> texts;  // empty for a missing log
};

// The seed fixes everything, and log names carry it, so lists of different seeds share dir_
// without clashing. About one log in eight is missing, with empty text. A quarter of the present
// logs are empty, the rest have 0 to 39 lines. Six takes in ten come from the first folder. Clip
// numbers 0 to 6 repeat, so tallies hold counts above one.
RandomList MakeRandomList(edge::test_support::TempDir& dir, uint32_t seed) {
  std::mt19937 random(seed);
  const auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
  static const char* const kFolders[] = {
      "\\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\",                                // advertising
      "\\_\xE4\xE8\xEA\xF2\xEE\xF0\\",                                    // announcer
      "\\\xCD\xE0\xE4 \xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xEE\xE9 ",         // programme
      "\\\xC2\xE5\xEB\xED\xEE\xF0 \xCA\xC5\xD2 - \xD2\xE8\xF2\xF0\xFB ",  // credits
      "\\Films\\"};
  RandomList list;
  const size_t logs = 6 + pick(20);
  for (size_t k = 0; k < logs; ++k) {
    const std::string name = std::to_string(seed) + "-" + std::to_string(k) + ".log";
    if (pick(8) == 0) {
      list.paths.push_back((dir.path() / name).string());
      list.texts.emplace_back();
      continue;
    }
    std::string text;
    const size_t lines = pick(4) == 0 ? 0 : pick(40);
    for (size_t i = 0; i < lines; ++i) {
      const size_t folder = pick(10) < 6 ? 0 : 1 + pick(4);
      text += pick(2) ? "20:" : "07:";
      // One line in six is a complete device line; the check below then skips the take's tail for
      // it.
      text += pick(6) == 0 ? "00 Device ok\r\n" : "00 Script take: 1 movie ";
      if (text.back() == '\n') continue;
      // Two takes in three have a duration, from 10 to 59 seconds.
      if (pick(3)) text += "00:00:" + std::to_string(10 + pick(50)) + " ";
      text += std::string("D:") + kFolders[folder] + "Clip " + std::to_string(pick(7)) + ".avi\r\n";
    }
    list.paths.push_back(dir.Write(name, text));
    list.texts.push_back(text);
  }
  return list;
}

// PlainScan over the concatenation of all logs' texts, missing ones adding nothing, gives the
// expected totals, tally and block state for the run as a whole. The expected console is built log
// by log: each "* " line followed by what PlainScan echoes for that log read alone.
TEST_P(ScanLogListTest, RandomListsAgreeWithThePlainReading) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const RandomList random = MakeRandomList(dir_, seed);
    std::string list, all_logs;
    for (const std::string& path : random.paths) list += path + "\r\n";
    for (const std::string& text : random.texts) all_logs += text;
    for (const test_support::ScanStart& start :
         {test_support::ScanStart{"", CountingMode::All},
          test_support::ScanStart{"", CountingMode::AnnouncerOnly},
          test_support::ScanStart{"Clip 3", CountingMode::All}}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", search '" + start.search_text + "', mode " +
                   std::to_string(static_cast<int>(start.counting_mode)));
      test_support::ScanOutcome expected;
      test_support::PlainScan(start, all_logs, expected);
      std::string console;
      for (size_t k = 0; k < random.paths.size(); ++k) {
        test_support::ScanOutcome log;
        test_support::PlainScan(start, random.texts[k], log);
        console += "* " + random.paths[k] + "\r\n" + log.console;
      }
      RunState state;
      state.counting_mode = start.counting_mode;
      // The search text is set only when non-empty, so the first two starts stay in advertising
      // mode.
      if (!start.search_text.empty()) state.SetSearchText(start.search_text);
      EXPECT_EQ(console, Scan(list, state));
      EXPECT_EQ(expected.tally, Tally(state));
      EXPECT_EQ(expected.in_announcer_block, state.in_announcer_block);
      EXPECT_EQ(expected.airing_count, state.search_totals.airing_count);
      EXPECT_EQ(expected.total_seconds, state.search_totals.total_seconds);
      EXPECT_EQ(expected.matched_text, state.search_totals.matched_text);
      EXPECT_EQ(expected.last_duration, state.search_totals.last_duration);
    }
  }
}

// Log 4 holds a take whose duration fails conversion. The console must hold the echoes of logs 0
// to 4 up to the failing line and nothing from logs 5 to 11, even when threads scan those ahead.
TEST_P(ScanLogListTest, AFailingLogEndsTheRunAfterTheLogsBeforeIt) {
  const std::string good = "1 Script take: 1 movie 00:00:10 Shop.avi\n";
  const std::string bad = "1 Script take: 1 movie 00:0x:1z Shop.avi\n";
  std::string list, expected, failing;
  for (int k = 0; k < 12; ++k) {
    const std::string path = Log(std::to_string(k) + ".log", k == 4 ? good + bad + good : good);
    list += path + "\n";
    if (k == 4) failing = path;
    if (k > 4) continue;
    expected += "* " + path + "\r\n1 Script take: 1 movie 00:00:10 Shop.avi\r\n0 0 10(10 cek )\r\n";
  }
  expected += "1 Script take: 1 movie 00:0x:1z Shop.avi\r\n";
  RunState state;
  state.SetSearchText("Shop");
  Failure failure;
  EXPECT_EQ(expected, Scan(list, state, &failure));
  EXPECT_EQ(FailureKind::kConvert, failure.kind);
  EXPECT_EQ("1z", failure.text);
  // The note after the report names the failing log: the last one echoed,
  // whatever the logs scanned ahead of the merge.
  EXPECT_EQ(failing, state.listed_logs.last_path);
  // Logs 0 to 4 were echoed, so five are listed and the failing log is the last path.
  EXPECT_EQ(5, state.listed_logs.listed);
}

// first.log matches twice: 00:01:10 gives the 70 seconds, and the second take, having no duration,
// leaves last_duration at the first one's. The nine later logs hold no match, so scanning them on
// other threads must not overwrite the early totals.
TEST_P(ScanLogListTest, TheLastMatchOfAnEarlyLogStays) {
  std::string list =
      Log("first.log", "1 Script take: 1 movie 00:01:10 Shop.avi\n1 Script take: 1 movie Shop\n") +
      "\n";
  for (int k = 0; k < 9; ++k) {
    list += Log(std::to_string(k) + ".log", "1 Script take: 1 movie 00:00:05 Mall.avi\n") + "\n";
  }
  RunState state;
  state.SetSearchText("Shop");
  Scan(list, state);
  EXPECT_EQ(2, state.search_totals.airing_count);
  EXPECT_EQ(70, state.search_totals.total_seconds);
  EXPECT_EQ("Shop", state.search_totals.matched_text);
  EXPECT_EQ("00:01:10", state.search_totals.last_duration);
}

// Logs whose echoes pass the bound that a log scanned ahead may keep: they
// wait their turn and stream, every byte in order.
TEST_P(ScanLogListTest, EchoesBeyondTheBoundComeInOrder) {
  const std::string take = "1 Script take: 1 movie 00:00:01 shop.avi\n";
  const std::string echo = "1 Script take: 1 movie 00:00:01 shop.avi\r\n0 0 1(1 cek )\r\n";
  std::string list, expected;
  for (int k = 0; k < 4; ++k) {
    std::string log;
    // Each echo is 57 bytes. Log 0's takes come within one echo of kEchoBound, and logs 1 to 3
    // pass it by 1000, 2000 and 3000 more echoes, so their text must wait and then stream out in
    // list order.
    const size_t takes = LogQueue::kEchoBound / echo.size() + 1000 * k;
    for (size_t i = 0; i < takes; ++i) log += take;
    const std::string path = Log(std::to_string(k) + ".log", log);
    list += path + "\n";
    expected += "* " + path + "\r\n";
    for (size_t i = 0; i < takes; ++i) expected += echo;
  }
  RunState state;
  state.SetSearchText("shop");
  // The texts are compared with == inside EXPECT_TRUE, so a mismatch prints only the failed
  // expression, not the texts.
  EXPECT_TRUE(Scan(list, state) == expected);
}

// Eight threads outnumber the logs of most lists here, so some threads find no log to scan.
INSTANTIATE_TEST_SUITE_P(Threads, ScanLogListTest, ::testing::Values(1u, 2u, 8u));

}  // namespace
}  // namespace airtally
