#include "airtally/take_line.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "airtally/testing/plain_rules.h"
#include "airtally/testing/random_text.h"
#include "edge/testing/cp1251.h"
#include "edge/testing/guarded_bytes.h"
#include "edge/testing/random_bytes.h"

namespace airtally {
namespace {

using edge::test_support::Cp1251;
using edge::test_support::GuardedBytes;
using edge::test_support::RandomBytes;

TEST(TakeLineTest, IsTakeLine) {
  EXPECT_TRUE(IsTakeLine("12:00 Script take: 1 movie 00:00:30 D:\\a.avi"));
  EXPECT_TRUE(IsTakeLine(" movie Script take:"));
  EXPECT_FALSE(IsTakeLine("Script Take: 1 movie x"));
  EXPECT_FALSE(IsTakeLine("Script take: 1 Movie x"));
  EXPECT_FALSE(IsTakeLine("Script take: 1 movie"));
  EXPECT_FALSE(IsTakeLine("1 movie x"));
}

TEST(TakeLineTest, FindDuration) {
  const struct {
    const char* line;
    std::optional<size_t> end;
  } cases[] = {
      {" 00:00:30", 8},
      {"00:00:30", std::nullopt},
      {"x 00:01:30 D:\\a.avi", 9},
      {"x 00:01:30 D:\\a.avi 00:00:05", 27},  // the rightmost field wins
      {"x 00:01:30y", 9},
      {" ab:cd:ef", 8},  // only the blank and colons are tested
      {"x00:01:30", std::nullopt},
      {"", std::nullopt},
      {" 1:2:3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(c.end, FindDuration(c.line)) << c.line;
}

// The field searched a vector a step from the right, at every size, on
// bytes of every value, against the rule.
TEST(TakeLineTest, FindDurationAgreesWithTheRuleAtTheEdgeOfReadableMemory) {
  std::mt19937 random(9);
  GuardedBytes guarded(256);
  for (size_t size = 0; size <= 100; ++size) {
    for (int round = 0; round < 20; ++round) {
      const std::string_view line = guarded.Place(RandomBytes(random, size, " :"));
      ASSERT_EQ(test_support::PlainDuration(line), FindDuration(line))
          << testing::PrintToString(std::string(line));
    }
  }
}

// Lines of the marks, the marks with one byte off and bytes of every value:
// a take line where the line holds both marks, whole or followed a piece at
// a time.
TEST(TakeLineTest, TakeMarksAgreeWithTheRuleAtTheEdgeOfReadableMemory) {
  static const std::string_view kPieces[] = {
      "Script take:", " movie ", "Script take;", "Script tak:",
      "script take:", "Sc",      "ript take:",   "mov",
      " movie",       "movie ",  " mov1e ",      std::string_view("\0", 1)};
  std::mt19937 random(12);
  GuardedBytes guarded(256);
  for (int round = 0; round < 20000; ++round) {
    std::string line = test_support::RandomText(random, {kPieces, 8, 3, 12, " x"});
    if (random() % 4 == 0 && !line.empty()) line[random() % line.size()] = char(random());
    const bool take_line = test_support::PlainIsTakeLine(line);
    SCOPED_TRACE(testing::PrintToString(line));
    ASSERT_EQ(take_line, IsTakeLine(guarded.Place(line)));
    TakeMarksInPieces marks;
    for (size_t at = 0, size; at < line.size(); at += size) {
      size = 1 + random() % 16;
      marks.Note(guarded.Place(line.substr(at, size)));
    }
    ASSERT_EQ(take_line, marks.HoldsBoth());
  }
}

TEST(TakeLineTest, FolderMarkers) {
  const struct {
    const char* line;
    bool announcer;
    bool block_end;
    size_t advertising;
  } cases[] = {
      {"D:\\AIR\\_РЕКЛАМА\\a.avi", false, false, 6},
      {"\\_реклама\\x \\_РЕКЛАМА\\", false, false, 0},  // the first one counts
      {"D:\\_РеКлАмА\\a", false, false, 2},
      {"D:\\_РЕКЛАМА", false, false, std::string_view::npos},  // no closing backslash
      {"D:\\_ДИКТОР\\a", true, false, std::string_view::npos},
      {"D:\\НАД ПРОГРАММОЙ 1", false, true, std::string_view::npos},
      {"D:\\Над Программой", false, false, std::string_view::npos},  // no trailing blank
      {"D:\\велнор кет - титры 2", false, true, std::string_view::npos},
      {"D:\\Велнор KЕТ - Титры 2", false, false, std::string_view::npos},  // a Latin K
      {"\\\\_диктор\\\\_реклама\\", true, false, 10},
      // Past the first sixteen bytes, in a line that ends before the next.
      {"D:\\AIR\\ФильмыДом\\_РЕКЛАМА\\", false, false, 16},
      {"D:\\AIR\\Фильмы\\xy\\_диктор\\", true, false, std::string_view::npos},
      {"", false, false, std::string_view::npos},
  };
  for (const auto& c : cases) {
    const FolderMarkers markers = FindTakeParts(Cp1251(c.line)).markers;
    EXPECT_EQ(c.announcer, markers.announcer) << c.line;
    EXPECT_EQ(c.block_end, markers.block_end) << c.line;
    EXPECT_EQ(c.advertising, markers.advertising) << c.line;
  }
}

// Markers in every case mix and in the raw bytes that fold like their
// letters, whole, cut short or with one byte changed to any value (NUL
// among them), anywhere in a line with duration fields here and there that
// ends right before a page that cannot be read: found where the folded line
// holds them, and the parts of the line found alike by a walk of the line
// and from its map.
TEST(TakeLineTest, FolderMarkersAndPartsAgreeWithTheFoldedLineAtTheEdgeOfReadableMemory) {
  using test_support::PlainFoldByte;
  const std::string_view markers[] = {test_support::kPlainAnnouncer, test_support::kPlainProgramme,
                                      test_support::kPlainCredits, test_support::kPlainAdvertising};
  std::array<std::vector<char>, 256> alike;  // the raw bytes of each folded byte
  for (int raw = 0; raw < 256; ++raw) {
    alike[static_cast<unsigned char>(PlainFoldByte(char(raw)))].push_back(char(raw));
  }
  std::mt19937 random(7);
  const auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
  GuardedBytes guarded(256);
  for (int round = 0; round < 20000; ++round) {
    std::string line = RandomBytes(random, pick(48), "x\\");
    for (size_t pieces = pick(5); pieces-- > 0;) {
      std::string piece(markers[pick(4)]);
      for (char& byte : piece) {
        const auto& choices = alike[static_cast<unsigned char>(PlainFoldByte(byte))];
        byte = choices[pick(choices.size())];
      }
      if (pick(3) == 0) piece = " 01:02:03";
      if (pick(4) == 0) piece.resize(pick(piece.size()));
      if (pick(4) == 0 && !piece.empty()) piece[pick(piece.size())] = char(random());
      line += piece + RandomBytes(random, pick(3), std::string_view("\\\0", 2));
    }
    const test_support::PlainMarkers plain = test_support::PlainFindMarkers(line);
    const std::string_view placed = guarded.Place(line);
    SCOPED_TRACE(testing::PrintToString(line));
    const TakeLineMap map = test_support::PlainMap(line);
    for (const TakeLineMap* given : {static_cast<const TakeLineMap*>(nullptr), &map}) {
      if (given != nullptr && line.size() > TakeLineMap::kMostBytes) continue;
      const TakeParts parts = FindTakeParts(placed, given);
      ASSERT_EQ(plain.announcer, parts.markers.announcer);
      ASSERT_EQ(plain.block_end, parts.markers.block_end);
      ASSERT_EQ(plain.advertising, parts.markers.advertising);
      ASSERT_EQ(line.rfind('\\'), parts.last_backslash);
      const bool advertising = plain.advertising != std::string_view::npos;
      ASSERT_EQ(advertising ? test_support::PlainDuration(line) : std::nullopt, parts.duration_end);
    }
  }
}

}  // namespace
}  // namespace airtally
