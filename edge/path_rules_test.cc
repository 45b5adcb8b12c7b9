/*
 * Checks the path rules against tables of cases, each naming its path through SCOPED_TRACE so a
 * failure shows which path broke. The parts cases run one path through both separator sets and
 * FolderPart, which splits at backslashes only. The refusal cases check RefusedForOpen and
 * IsDeviceName together, and RefusedForLookUp per path code, since the length limit applies to
 * Windows-1251 paths only.
 */
#include "edge/path_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace edge {
namespace {

TEST(PathRulesTest, Parts) {
  const struct {
    const char* path;
    const char* last;         // after the last backslash
    const char* last_either;  // after the last backslash or slash
    const char* folder;
  } cases[] = {
      {R"(C:\tools\airtally.exe)", "airtally.exe", "airtally.exe", R"(C:\tools)"},
      {"airtally", "airtally", "airtally", ""},
      {R"(C:\tools\)", "", "", R"(C:\tools)"},
      {R"(\a)", "a", "a", ""},
      {"", "", "", ""},
      {"D:/out/a.avi", "D:/out/a.avi", "a.avi", ""},
      {R"(D:\out/a\b.avi)", "b.avi", "b.avi", R"(D:\out/a)"},
      {R"(D:\out/a.avi)", "out/a.avi", "a.avi", "D:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A slash parts only under kAnySeparator: "D:\out/a.avi" gives "out/a.avi" here, "a.avi" on
    // the next line, and "D:" as its folder.
    EXPECT_EQ(c.last, LastPathElement(c.path, kBackslash));
    EXPECT_EQ(c.last_either, LastPathElement(c.path, kAnySeparator));
    EXPECT_EQ(c.folder, FolderPart(c.path));
  }
}

TEST(PathRulesTest, Refused) {
  // The limit is exclusive: 259 bytes pass, 260 are refused.
  EXPECT_EQ(kOk, RefusedForOpen(std::string(kMaxPathBytes - 1, 'a')));
  EXPECT_EQ(kErrorFilenameTooLong, RefusedForOpen(std::string(kMaxPathBytes, 'a')));
  // Built with an explicit length of 3, so the NUL byte stays inside the string; a plain literal
  // would end at it and test only "a".
  EXPECT_EQ(kErrorInvalidName, RefusedForOpen(std::string("a\0b", 3)));
}

TEST(PathRulesTest, DeviceNamesAreRefused) {
  const struct {
    std::string_view path;
    bool device;
  } cases[] = {
      {"CON", true},
      {"prn.log", true},
      {R"(C:\logs\Aux.log)", true},
      {"D:/in/nul.txt", true},
      {"COM1.log", true},
      {"com9", true},
      {"LPT1.avi", true},
      {"lpt9.x.log", true},
      {"COM\xB9.log", false},  // COM№: ¹ has no 1251 form
      {"AUX.", true},
      {"AUX...", true},
      {"AUX  ", true},
      {"AUX .log", true},
      {"C:AUX.log", true},
      {"con:stream", true},
      // The console's own names.
      {"conin$.log", true},
      {"CONOUT$.LOG", true},
      {"Conin$ .x.log", true},
      {R"(sub\conout$.log)", true},
      {"CONIN$", true},
      {"coNOut$..", true},
      // Names that only look alike.
      {"COM0.log", false},
      {"COM10.log", false},
      {"LPT.log", false},
      {"CONSOLE.log", false},
      {"CONIN.log", false},
      {"CONIN$$.log", false},
      {"xconout$.log", false},
      {"xAUX.log", false},
      {" AUX.log", false},
      {"a.AUX", false},
      {R"(C:\CON\a.log)", false},
      {"", false},
      {"\xD1\xCE\xCC"
       "1.log",
       false},  // СОМ1 in Cyrillic letters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.device, IsDeviceName(c.path));
    // In these cases a device name is the only ground for refusal, so the expected error follows
    // the flag: kErrorInvalidName for a device, kOk for the rest.
    EXPECT_EQ(c.device ? kErrorInvalidName : kOk, RefusedForOpen(c.path));
  }
}

TEST(PathRulesTest, NamesWindowsNeverAllows) {
  const struct {
    std::string_view path;
    OsError refused;
  } cases[] = {
      {R"(C:\logs\day 1.log)", kOk},
      {R"(z:logs\day.log)", kOk},
      {"\xC6\xF3\xF0\xED\xE0\xEB.log", kOk},  // Cyrillic letters
      {"??.txt", kErrorInvalidName},          // what 日本.txt becomes
      {"day*.log", kErrorInvalidName},
      {"\"day\".log", kErrorInvalidName},
      {"a<b>.log", kErrorInvalidName},
      {"a|b.log", kErrorInvalidName},
      {"a\x01.log", kErrorInvalidName},
      {"a\x1B[2J.log", kErrorInvalidName},
      {"a\x1F.log", kErrorInvalidName},
      {"day.log:stream", kErrorInvalidName},
      {"1:day.log", kErrorInvalidName},
      {":day.log", kErrorInvalidName},
      {R"(C:\logs\C:day.log)", kErrorInvalidName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A colon passes only as a drive letter's, a letter at the very start: "z:logs\day.log" is
    // kOk, while "1:day.log", ":day.log" and "C:\logs\C:day.log" are refused.
    EXPECT_EQ(c.refused, RefusedForOpen(c.path));
  }
}

// The length limit counts Windows-1251 bytes, which a UTF-8 name has not.
TEST(PathRulesTest, RefusedForLookUp) {
  // Over kMaxPathBytes, so refused as Windows-1251 but not as UTF-8. Appending "\aux.log" shows
  // the device rule still holds for UTF-8.
  const std::string long_name = "D:\\" + std::string(kMaxPathBytes, 'a') + ".log";
  const struct {
    std::string path;
    PathCode code;
    bool refused;
  } cases[] = {
      {"D:\\AIR\\day.log", PathCode::kCp1251, false},
      {"D:\\AIR\\day.log", PathCode::kUtf8, false},
      {long_name, PathCode::kCp1251, true},
      {long_name, PathCode::kUtf8, false},
      {long_name + "\\aux.log", PathCode::kUtf8, true},
      {"D:\\AIR\\aux.log", PathCode::kUtf8, true},
      {"D:\\AIR\\day?.log", PathCode::kCp1251, true},
      {"D:\\AIR\\day.log:stream", PathCode::kUtf8, true},
      {std::string("day\0.log", 8), PathCode::kUtf8, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.refused, RefusedForLookUp(c.path, c.code));
  }
}

}  // namespace
}  // namespace edge
