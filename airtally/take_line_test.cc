#include "airtally/take_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "airtally/fold_to_oem.h"
#include "airtally/texts.h"
#include "edge/testing/cp1251.h"

namespace airtally {
namespace {

using edge::test_support::Cp1251;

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

// Long lines are searched sixteen places at a time from the right: the
// field is found at every place, past a field further left.
TEST(TakeLineTest, FindDurationAtEveryPlace) {
  for (const size_t size : {24, 40, 73}) {
    for (size_t at = 0; at + 9 <= size; ++at) {
      std::string line(size, 'x');
      line.replace(at, 9, " 00:00:30");
      if (at >= 9) line.replace(0, 9, " 11:22:33");
      EXPECT_EQ(at + 8, FindDuration(line)) << line;
    }
    EXPECT_EQ(std::nullopt, FindDuration(std::string(size, ':'))) << size;
  }
}

TEST(TakeLineTest, FindFolderMarkers) {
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
    const FolderMarkers markers = FindFolderMarkers(Cp1251(c.line));
    EXPECT_EQ(c.announcer, markers.announcer) << c.line;
    EXPECT_EQ(c.block_end, markers.block_end) << c.line;
    EXPECT_EQ(c.advertising, markers.advertising) << c.line;
  }
}

// Markers in every case mix and in the raw bytes that fold like their
// letters, whole, cut short or with one byte changed, anywhere in a line:
// found where the folded line holds them.
TEST(TakeLineTest, FindFolderMarkersAgreesWithTheFoldedLine) {
  const std::string markers[] = {std::string(kAnnouncerMarker), std::string(kProgrammeMarker),
                                 std::string(kCreditsMarker), std::string(kAdvertisingMarker)};
  const std::string folded_markers[] = {FoldToOem(markers[0]), FoldToOem(markers[1]),
                                        FoldToOem(markers[2]), FoldToOem(markers[3])};
  std::mt19937 random(7);
  const auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
  for (int round = 0; round < 20000; ++round) {
    std::string line(pick(24), 'x');
    for (size_t pieces = pick(4); pieces-- > 0;) {
      std::string piece = markers[pick(4)];
      for (char& byte : piece) {
        // Every raw byte that folds as this one does.
        std::vector<char> alike;
        for (int raw = 0; raw < 256; ++raw) {
          if (kFoldTable[raw] == FoldByte(byte)) alike.push_back(static_cast<char>(raw));
        }
        byte = alike[pick(alike.size())];
      }
      if (pick(4) == 0) piece.resize(pick(piece.size()));
      if (pick(4) == 0 && !piece.empty()) piece[pick(piece.size())] = 'y';
      line += piece + std::string(pick(3), '\\');
    }
    const std::string folded = FoldToOem(line);
    const auto holds = [&](int k) { return folded.find(folded_markers[k]) != std::string::npos; };
    const FolderMarkers found = FindFolderMarkers(line);
    ASSERT_EQ(holds(0), found.announcer) << line;
    ASSERT_EQ(holds(1) || holds(2), found.block_end) << line;
    ASSERT_EQ(folded.find(folded_markers[3]), found.advertising) << line;
  }
}

}  // namespace
}  // namespace airtally
