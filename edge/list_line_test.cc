#include "edge/list_line.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace edge {
namespace {

TEST(ListLineTest, DropsByteOrderMarkAtTheStartOfAnyLineAndEveryQuote) {
  const struct {
    std::string_view line;
    std::string_view clean;
  } kCases[] = {
      {R"("D:\AIR\a.avi")", R"(D:\AIR\a.avi)"},
      {R"(D:\AIR\say "hi".avi)", R"(D:\AIR\say hi.avi)"},
      {R"(x");VirtualDub.SaveAVI("C:\\evil.avi");VirtualDub.Open(")",
       R"(x);VirtualDub.SaveAVI(C:\\evil.avi);VirtualDub.Open()"},
      {"\xEF\xBB\xBF\"a.log\"", "a.log"},
      // Only one mark, and only at the start, is the tools' mark.
      {"\xEF\xBB\xBF\xEF\xBB\xBF.log", "\xEF\xBB\xBF.log"},
      {"a\xEF\xBB\xBF.log", "a\xEF\xBB\xBF.log"},
      {"\xEF\xBB", "\xEF\xBB"},
      {" a.log ", " a.log "},
      {"\"\"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.clean, CleanListLine(c.line));
  }
}

// Names in three code pages of the letters "Дом" (house) and of a 1251 name
// whose every letter is followed by a byte that makes it valid UTF-8.
constexpr std::string_view kUtf8Dom = "\xD0\x94\xD0\xBE\xD0\xBC.log";
constexpr std::string_view kCp1251Dom = "\xC4\xEE\xEC.log";
constexpr std::string_view kCp866Dom = "\x84\xAE\xAC.log";
constexpr std::string_view kCp1251DashOne =
    "\xC4\x96"
    "1.log";  // Д–1.log
constexpr std::string_view kUtf8DashOne =
    "\xC4\x96"
    "1.log";                                            // Ė1.log in UTF-8
constexpr std::string_view kCp1251Question = "?1.log";  // Ė has no 1251 form

TEST(ListLineTest, TheReadingThatNamesAnExistingFileWinsInAFixedOrder) {
  using enum PathCode;
  using enum ListCoding;
  const struct {
    std::string_view line;
    ListCoding coding;
    PathCode code;
    std::set<std::string_view> existing;
    std::string_view name;
    std::vector<std::string_view> asked;
  } kCases[] = {
      // ASCII and decoded UTF-16 have one reading: nothing is asked.
      {"a.log", kSavedBytes, kCp1251, {}, "a.log", {}},
      {kUtf8Dom, kDecodedUtf16, kCp1251, {}, kCp1251Dom, {}},
      {"\xE2\x82\xAC\xE3\x81\x82.log", kDecodedUtf16, kCp1251, {}, "\x88?.log", {}},
      {kUtf8Dom, kDecodedUtf16, kUtf8, {}, kUtf8Dom, {}},
      // Valid UTF-8: that reading first.
      {kUtf8Dom, kSavedBytes, kCp1251, {kCp1251Dom}, kCp1251Dom, {kCp1251Dom}},
      {kUtf8Dom, kSavedBytes, kUtf8, {kUtf8Dom}, kUtf8Dom, {kUtf8Dom}},
      // A 1251 line that is valid UTF-8 too: the 1251 file exists.
      {kCp1251DashOne,
       kSavedBytes,
       kCp1251,
       {kCp1251DashOne},
       kCp1251DashOne,
       {kCp1251Question, kCp1251DashOne}},
      {kCp1251DashOne,
       kSavedBytes,
       kUtf8,
       {"\xD0\x94\xE2\x80\x93"
        "1.log"},
       "\xD0\x94\xE2\x80\x93"
       "1.log",
       {kUtf8DashOne,
        "\xD0\x94\xE2\x80\x93"
        "1.log"}},
      // Both exist: UTF-8 wins. Neither: UTF-8 stands.
      {kCp1251DashOne,
       kSavedBytes,
       kCp1251,
       {kCp1251Question, kCp1251DashOne},
       kCp1251Question,
       {kCp1251Question}},
      {kCp1251DashOne,
       kSavedBytes,
       kCp1251,
       {},
       kCp1251Question,
       {kCp1251Question, kCp1251DashOne,
        "?\xD6"
        "1.log"}},  // ─Ц1.log in 866
      // No UTF-8: 1251, then 866, whatever the bytes are in 866 (─юь).
      {kCp1251Dom, kSavedBytes, kCp1251, {kCp1251Dom}, kCp1251Dom, {kCp1251Dom}},
      {kCp1251Dom, kSavedBytes, kCp1251, {}, kCp1251Dom, {kCp1251Dom, "?\xFE\xFC.log"}},
      {kCp866Dom, kSavedBytes, kCp1251, {kCp1251Dom}, kCp1251Dom, {kCp866Dom, kCp1251Dom}},
      {kCp866Dom,
       kSavedBytes,
       kUtf8,
       {kUtf8Dom},
       kUtf8Dom,
       {"\xE2\x80\x9E\xC2\xAE\xC2\xAC.log", kUtf8Dom}},
      {kCp866Dom, kSavedBytes, kCp1251, {}, kCp866Dom, {kCp866Dom, kCp1251Dom}},
      // Ё, ё and the last letters of each half of 866.
      {"\xF0\xF1\xAF\xE0\xEF",
       kSavedBytes,
       kCp1251,
       {"\xA8\xB8\xEF\xF0\xFF"},
       "\xA8\xB8\xEF\xF0\xFF",
       {"\xF0\xF1\xAF\xE0\xEF", "\xA8\xB8\xEF\xF0\xFF"}},
      // № and the Ukrainian letters of 866: "Выпуск №5", "Їжак".
      {"\x82\xEB\xAF\xE3\xE1\xAA \xFC"
       "5.avi",
       kSavedBytes,
       kCp1251,
       {"\xC2\xFB\xEF\xF3\xF1\xEA \xB9"
        "5.avi"},
       "\xC2\xFB\xEF\xF3\xF1\xEA \xB9"
       "5.avi",
       {"\x82\xEB\xAF\xE3\xE1\xAA \xFC"
        "5.avi",
        "\xC2\xFB\xEF\xF3\xF1\xEA \xB9"
        "5.avi"}},
      {"\xF4\xA6\xA0\xAA",
       kSavedBytes,
       kCp1251,
       {"\xAF\xE6\xE0\xEA"},
       "\xAF\xE6\xE0\xEA",
       {"\xF4\xA6\xA0\xAA", "\xAF\xE6\xE0\xEA"}},
      // 866 straight to UTF-8: what 1251 lacks stays ("Итог ∙ √2 ■.avi").
      {"\x88\xE2\xAE\xA3 \xF9 \xFB"
       "2 \xFE.avi",
       kSavedBytes,
       kUtf8,
       {"Итог ∙ √2 ■.avi"},
       "Итог ∙ √2 ■.avi",
       {"€в®Ј щ ы2 ю.avi", "Итог ∙ √2 ■.avi"}},
      // A box line, which 1251 lacks, reads as '?' in 866.
      {"\xE0\xEE\xB0.log",
       kSavedBytes,
       kCp1251,
       {},
       "\xE0\xEE\xB0.log",
       {"\xE0\xEE\xB0.log", "\xF0\xFE?.log"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.line)));
    std::vector<std::string> asked;
    const std::string name = ListedName(c.line, c.coding, c.code, [&](std::string_view n) {
      asked.emplace_back(n);
      return c.existing.contains(n);
    });
    EXPECT_EQ(c.name, name);
    EXPECT_EQ(std::vector<std::string>(c.asked.begin(), c.asked.end()), asked);
  }
}

}  // namespace
}  // namespace edge
