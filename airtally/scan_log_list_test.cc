// Tests of the scan of a list of logs.
#include "airtally/scan_log_list.h"

#include <gtest/gtest.h>

#include "edge/testing/byte_files.h"
#include "edge/testing/temp_dir.h"

namespace airtally {
namespace {

class ScanLogListTest : public ::testing::Test {
 protected:
  // Scans the list `list` of the folder's logs; returns the console text.
  std::string Scan(std::string_view list, RunState& state, Failure* failure = nullptr) {
    edge::File list_file = edge::test_support::OpenBytes(dir_, list, "list.txt");
    edge::LineReader reader(&list_file);
    edge::test_support::CapturedOutput console(dir_);
    Failure result = ScanLogList(reader, state, console.stream());
    if (failure)
      *failure = result;
    else
      EXPECT_FALSE(result);
    return console.Bytes();
  }

  std::string Log(std::string_view name, std::string_view text) { return dir_.Write(name, text); }

  edge::test_support::TempDir dir_;
};

TEST_F(ScanLogListTest, EchoesLogPathsCountsTakesAndSkipsMissingLogs) {
  const std::string a =
      Log("a.log",
          "06:00 Device ok\r\n"
          "06:01 Script take: 1 movie 00:00:30 D:\\\\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\Shop.avi\r\n"
          "06:02 Script take: 1 film 00:00:30 D:\\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\Skip.avi\r\n");
  const std::string missing = (dir_.path() / "missing.log").string();
  RunState state;
  const std::string list = a + "\r\nnot a log\r\n" + missing + "\r\n" + a + "\r\n" + a + " \r\n";
  EXPECT_EQ("* " + a + "\r\n* " + missing + "\r\n* " + a + "\r\n", Scan(list, state));
  ASSERT_EQ(1u, state.clip_tally.size());
  EXPECT_EQ(2, state.clip_tally.count(0));  // the same log listed twice counts twice
}

TEST_F(ScanLogListTest, AnnouncerBlockRunsOnIntoTheNextLog) {
  const std::string first =
      Log("1.log", "21:00 Script take: 1 movie D:\\_\xE4\xE8\xEA\xF2\xEE\xF0\\a.avi\n");
  const std::string second =
      Log("2.log", "09:00 Script take: 1 movie D:\\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\Shop.avi\n");
  RunState state;
  Scan(first + "\n" + second + "\n", state);
  EXPECT_TRUE(state.in_announcer_block);
  EXPECT_EQ(0u, state.clip_tally.size());  // in a block, and the line begins with "0"
}

TEST_F(ScanLogListTest, InputEndedByAMarkDoesNotEndTheNextLog) {
  const std::string take = "1 Script take: 1 movie \\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\A.avi\r\n";
  const std::string ended = Log("x.log", "\x1A" + take);
  const std::string whole = Log("y.log", take);
  RunState state;
  Scan(ended + "\n" + whole + "\n", state);
  ASSERT_EQ(1u, state.clip_tally.size());
  EXPECT_EQ(1, state.clip_tally.count(0));
}

TEST_F(ScanLogListTest, SearchEchoPrecedesTheConversionFailure) {
  const std::string log = Log("s.log",
                              "1 Script take: 1 movie 00:00:10 Shop.avi\n"
                              "1 Script take: 1 movie 00:0x:1z Shop.avi\n"
                              "1 Script take: 1 movie 00:00:10 Shop.avi\n");
  RunState state;
  state.SetSearchText("Shop");
  Failure failure;
  EXPECT_EQ("* " + log +
                "\r\n1 Script take: 1 movie 00:00:10 Shop.avi\r\n0 0 10(10 cek )\r\n"
                "1 Script take: 1 movie 00:0x:1z Shop.avi\r\n",
            Scan(log + "\n", state, &failure));
  EXPECT_EQ(FailureKind::kConvert, failure.kind);
  EXPECT_EQ("1z", failure.text);
  EXPECT_EQ(2, state.search_totals.airing_count);
}

}  // namespace
}  // namespace airtally
