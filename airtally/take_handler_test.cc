#include "airtally/take_handler.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "airtally/fold_to_oem.h"
#include "airtally/testing/plain_rules.h"
#include "airtally/texts.h"

#include "edge/testing/byte_files.h"
#include "edge/testing/cp1251.h"
#include "edge/testing/temp_dir.h"

namespace airtally {
namespace {

using edge::test_support::Cp1251;

// Hands one take line over and counts its key; returns the console text.
std::string Handle(RunState& state, std::string_view utf8_line, Failure* failure = nullptr) {
  edge::test_support::TempDir dir;
  edge::test_support::CapturedOutput console(dir);
  ConsoleEcho echo(console.stream());
  TakeHandler handler(&state, &echo);
  Failure result = handler.HandleTakeLine(Cp1251(utf8_line));
  if (failure)
    *failure = result;
  else
    EXPECT_FALSE(result);
  return console.Bytes();
}

const char kAd[] = "21:00:05 Script take: 1 movie 00:00:30 D:\\AIR\\_РЕКЛАМА\\Shop.avi";
const char kOpen[] = "21:00:00 Script take: 1 movie 00:00:10 D:\\AIR\\_Диктор\\Hello.avi";
const char kCloseProgramme[] =
    "21:10:00 Script take: 1 movie 00:00:10 D:\\AIR\\над программой 1.avi";
const char kCloseCredits[] =
    "21:10:00 Script take: 1 movie 00:00:10 D:\\AIR\\Велнор КЕТ - титры 2.avi";

TEST(TakeHandlerTest, AnnouncerBlockMarkers) {
  const struct {
    const char* line;
    bool before;
    bool after;
  } cases[] = {
      {kOpen, false, true},
      {kCloseProgramme, true, false},
      {kCloseCredits, true, false},
      {kAd, true, true},
      {kAd, false, false},
      // Opening wins when a line holds both kinds of marker.
      {"Script take: movie \\_ДИКТОР\\ \\Над Программой x", false, true},
      // The markers need their backslashes and trailing blanks.
      {"Script take: movie _диктор\\ \\Над Программой", true, true},
  };
  for (const auto& c : cases) {
    RunState state;
    state.in_announcer_block = c.before;
    Handle(state, c.line);
    EXPECT_EQ(c.after, state.in_announcer_block) << c.line;
  }
}

// Inside an announcer block only a line that begins with "2" counts, in
// either mode; outside one, every line in mode All and none in
// AnnouncerOnly.
TEST(TakeHandlerTest, CountingTable) {
  constexpr std::string_view kFirsts("0123 9a\0", 8);
  const struct {
    CountingMode mode;
    bool in_block;
    std::string_view counted_firsts;  // of kFirsts
  } cases[] = {
      {CountingMode::All, false, kFirsts},
      {CountingMode::All, true, "2"},
      {CountingMode::AnnouncerOnly, false, ""},
      {CountingMode::AnnouncerOnly, true, "2"},
  };
  for (const auto& c : cases) {
    for (const char first : kFirsts) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(c.mode) << " " << c.in_block << " '" << first << "'");
      RunState state;
      state.counting_mode = c.mode;
      state.in_announcer_block = c.in_block;
      Handle(state, first + std::string(kAd).substr(1));
      const bool counted = c.counted_firsts.find(first) != std::string_view::npos;
      EXPECT_EQ(counted ? 1u : 0u, state.clip_tally.size());
    }
  }
}

TEST(TakeHandlerTest, BlockIsUpdatedBeforeTheTakeIsJudged) {
  RunState state;
  state.counting_mode = CountingMode::AnnouncerOnly;
  Handle(state, "21:00 Script take: 1 movie D:\\_диктор\\_РЕКЛАМА\\Both.avi");
  ASSERT_EQ(1u, state.clip_tally.size());
  EXPECT_EQ(Cp1251("\\_РЕКЛАМА\\Both.avi"), state.clip_tally.key(0));
}

TEST(TakeHandlerTest, ClipKeys) {
  const struct {
    const char* line;
    const char* key;
  } cases[] = {
      {kAd, "00:00:30 D:\\AIR\\_РЕКЛАМА\\Shop.avi"},
      {"2 Script take: 1 movie D:\\AIR\\_реклама\\Shop.avi", "\\_реклама\\Shop.avi"},
      {"2 Script take: 1 movie D:\\_РЕКЛАМА\\a.avi 00:00:15 x", "00:00:15 x"},
  };
  for (const auto& c : cases) {
    RunState state;
    Handle(state, c.line);
    ASSERT_EQ(1u, state.clip_tally.size()) << c.line;
    EXPECT_EQ(Cp1251(c.key), state.clip_tally.key(0));
  }
}

// Two takes are one clip when their keys' tails, from the key's last
// backslash (or the whole key when it holds none), are equal.
TEST(TakeHandlerTest, TakesOfOneTailAreOneClip) {
  const struct {
    const char* first;
    const char* second;
    bool one_clip;
  } cases[] = {
      {kAd, "2 Script take: 1 movie 00:00:15 E:\\ADS\\_реклама\\Shop.avi", true},
      {kAd, "2 Script take: 1 movie 00:00:30 D:\\AIR\\_РЕКЛАМА\\shop.avi", false},
      // The key holds no backslash, though the line does before it.
      {"2 Script take: 1 movie D:\\_РЕКЛАМА\\a.avi 00:00:15 x",
       "2 Script take: 1 movie D:\\_РЕКЛАМА\\b.avi 00:00:15 x", true},
      // The last backslash among the line's last bytes.
      {"2 Script take: 1 movie 00:00:30 D:\\_РЕКЛАМА\\x\\a",
       "2 Script take: 1 movie 00:00:30 D:\\_РЕКЛАМА\\y\\a", true},
      {"2 Script take: 1 movie 00:00:30 D:\\_РЕКЛАМА\\x\\a",
       "2 Script take: 1 movie 00:00:30 D:\\_РЕКЛАМА\\x\\b", false},
  };
  for (const auto& c : cases) {
    RunState state;
    Handle(state, c.first);
    Handle(state, c.second);
    EXPECT_EQ(c.one_clip ? 1u : 2u, state.clip_tally.size()) << c.first << " / " << c.second;
  }
}

TEST(TakeHandlerTest, NoAdvertisingMarkerNoCount) {
  RunState state;
  Handle(state, "21:00 Script take: 1 movie 00:00:30 D:\\AIR\\Film.avi");
  EXPECT_EQ(0u, state.clip_tally.size());
}

TEST(TakeHandlerTest, Search) {
  const struct {
    const char* search;
    std::vector<const char*> lines;
    std::string echo;  // of the last line
    int64_t airings;
    int64_t seconds;
    const char* matched;
    const char* last_duration;
  } cases[] = {
      {"реклама",
       {"08:00 Script take: 1 movie 00:01:30 D:\\Реклама\\Shop.avi"},
       "08:00 Script take: 1 movie 00:01:30 D:\\\xE0\xA5\xAA\xAB\xA0\xAC\xA0\\Shop.avi\r\n"
       "0 1 30(90 cek )\r\n",
       1,
       90,
       "Реклама",  // as the log spells it
       "00:01:30"},
      // Case-blind for Cyrillic letters only; Ё and Е stay apart.
      {"ёлка",
       {"1 Script take: 1 movie D:\\ЁЛКА.avi", "1 Script take: 1 movie D:\\елка.avi"},
       "",
       1,
       0,
       "ЁЛКА",
       "00:00:00"},
      {"SHOP", {"1 Script take: 1 movie D:\\shop.avi"}, "", 0, 0, "", "00:00:00"},
      // One letter is search text enough.
      {"x",
       {"1 Script take: 1 movie D:\\x.avi"},
       "1 Script take: 1 movie D:\\x.avi\r\n",
       1,
       0,
       "x",
       "00:00:00"},
      // A take without a duration counts but adds no time.
      {"Shop",
       {"1 Script take: 1 movie 00:00:20 D:\\Shop.avi", "1 Script take: 1 movie D:\\Shop.avi"},
       "1 Script take: 1 movie D:\\Shop.avi\r\n",
       2,
       20,
       "Shop",
       "00:00:20"},
      // The fields are integers of any form the conversion takes.
      {"Shop",
       {"1 Script take: 1 movie $1: 2:-3 Shop"},
       "1 Script take: 1 movie $1: 2:-3 Shop\r\n1 2 -3(3717 cek )\r\n",
       1,
       3717,
       "Shop",
       "$1: 2:-3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.search);
    RunState state;
    state.SetSearchText(Cp1251(c.search));
    std::string echo;
    for (const char* line : c.lines) echo = Handle(state, line);
    EXPECT_EQ(c.echo, echo);
    const SearchTotals& totals = state.search_totals;
    EXPECT_EQ(c.airings, totals.airing_count);
    EXPECT_EQ(c.seconds, totals.total_seconds);
    EXPECT_EQ(Cp1251(c.matched), totals.matched_text);
    EXPECT_EQ(c.last_duration, totals.last_duration);
  }
}

// The echo is folded a piece at a time: lines that end just before, at and
// just after the end of one piece or two come out whole, folded, each
// followed by its line end and then its seconds line.
TEST(TakeHandlerTest, EchoOfLongLinesIsTheWholeLineFolded) {
  const std::string head = Cp1251("1 Script take: 1 movie D:\\Реклама\\Shop ");
  const std::string duration = " 00:01:30";
  for (const size_t size : {4093, 4094, 4095, 4096, 4097, 4098, 8191, 8192, 8193, 8194, 12289}) {
    SCOPED_TRACE(size);
    std::string line = head;
    // Capitals and small letters of both rows, and bytes that stay.
    for (size_t i = 0; line.size() + duration.size() < size; ++i)
      line += "\xC0\xDF\xE0\xFF\xA8x"[i % 6];
    line += duration;
    RunState state;
    state.SetSearchText("Shop");
    edge::test_support::TempDir dir;
    edge::test_support::CapturedOutput console(dir);
    ConsoleEcho echo(console.stream());
    TakeHandler handler(&state, &echo);
    ASSERT_FALSE(handler.HandleTakeLine(line));
    EXPECT_EQ(test_support::PlainFold(line) + "\r\n0 1 30(90 cek )\r\n", console.Bytes());
  }
}

TEST(TakeHandlerTest, BadFieldFailsSecondsFirstAfterCounting) {
  RunState state;
  state.SetSearchText("Shop");
  Failure failure;
  const std::string echo = Handle(state, "1 Script take: 1 movie aa:bb:c  Shop", &failure);
  EXPECT_EQ("1 Script take: 1 movie aa:bb:c  Shop\r\n", echo);
  EXPECT_EQ(FailureKind::kConvert, failure.kind);
  EXPECT_EQ("c ", failure.text);
  EXPECT_EQ(1, state.search_totals.airing_count);
}

TEST(TakeHandlerTest, SearchTotalsDoNotWrap) {
  RunState state;
  state.SetSearchText("Shop");
  edge::test_support::TempDir dir;
  edge::test_support::CapturedOutput console(dir);
  ConsoleEcho echo(console.stream());
  TakeHandler handler(&state, &echo);
  for (int i = 0; i < 70000; ++i) {
    ASSERT_FALSE(handler.HandleTakeLine("1 Script take: 1 movie 99:59:59 Shop"));
  }
  EXPECT_EQ(int64_t{70000} * 359999, state.search_totals.total_seconds);
}

}  // namespace
}  // namespace airtally
