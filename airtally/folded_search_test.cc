#include "airtally/folded_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "airtally/fold_to_oem.h"

namespace airtally {
namespace {

TEST(FoldedSearchTest, FindsWhatTheFoldedTextHolds) {
  const std::string long_search = std::string(40, 'a') + "b";
  const struct {
    std::string search;
    std::string text;
  } cases[] = {
      {"Shop", "x SHOP shop"},
      {"\xD1\xCE\xCA", "\xF1\xEE\xEA"},  // СОК finds сок
      {"\xA8", "\xB8"},                  // Ё finds ё
      {"\xE1", "\xA1"},                  // б finds the byte б folds to
      {"aab", "aaab"},
      {"x", ""},
      {long_search, std::string(100, 'a') + "b"},
      {long_search, std::string(100, 'a')},
      {long_search, std::string(40, 'A') + "b" + long_search},
      {"abab" + std::string(40, 'c') + "abab", "ab" + std::string(40, 'c') + "ababab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.search + " in " + c.text);
    EXPECT_EQ(FoldToOem(c.text).find(FoldToOem(c.search)), FoldedSearch(c.search).FindIn(c.text));
  }
}

// Short texts are filtered sixteen places at a time: found where the folded
// line holds them, written in any raw bytes that fold alike, at any place.
TEST(FoldedSearchTest, AgreesWithTheFoldedLineAtEveryPlace) {
  std::mt19937 random(11);
  const auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
  const std::string letters = "ab\xC1\xE1\xA1\xD1\xF1\xE0\xA8\xB8\xF1 ";
  for (int round = 0; round < 20000; ++round) {
    std::string search(1 + pick(32), 'a');
    for (char& byte : search) byte = letters[pick(letters.size())];
    std::string line(pick(80), 'x');
    for (char& byte : line) byte = letters[pick(letters.size())];
    std::string written = search;
    for (char& byte : written) {
      std::vector<char> alike;
      for (int raw = 0; raw < 256; ++raw) {
        if (kFoldTable[raw] == FoldByte(byte)) alike.push_back(static_cast<char>(raw));
      }
      byte = alike[pick(alike.size())];
    }
    if (pick(2) == 0) line.insert(pick(line.size() + 1), written);
    ASSERT_EQ(FoldToOem(line).find(FoldToOem(search)), FoldedSearch(search).FindIn(line))
        << search << " in " << line;
  }
}

}  // namespace
}  // namespace airtally
