#include "airtally/folded_search.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "airtally/testing/plain_rules.h"
#include "edge/testing/guarded_bytes.h"

namespace airtally {
namespace {

using test_support::PlainFold;
using test_support::PlainFoldByte;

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
    EXPECT_EQ(PlainFold(c.text).find(PlainFold(c.search)), FoldedSearch(c.search).FindIn(c.text));
  }
}

// Short texts are filtered sixteen places at a time, long ones (over 32
// bytes) go through their borders: both are found where the folded line holds
// them, written in any raw bytes that fold alike, at any place of a line
// that ends right before a page that cannot be read. Texts and
// lines repeat a short unit with a few bytes changed, and a line may hold a
// copy of the text with one byte changed, so that partial matches abound.
TEST(FoldedSearchTest, AgreesWithTheFoldedLineAtEveryPlace) {
  std::mt19937 random(11);
  edge::test_support::GuardedBytes guarded(1024);
  const auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
  const std::string letters = "ab\xC1\xE1\xA1\xD1\xF1\xE0\xA8\xB8\xF1 ";
  std::array<std::vector<char>, 256> alike;  // the raw bytes of each folded byte
  const auto folded = [](char raw) { return static_cast<unsigned char>(PlainFoldByte(raw)); };
  for (int raw = 0; raw < 256; ++raw) alike[folded(char(raw))].push_back(char(raw));
  const auto repeated = [&](std::string_view unit, size_t size) {
    std::string text;
    while (text.size() < size) text += unit;
    text.resize(size);
    for (size_t changes = pick(4); changes > 0 && size > 0; --changes) {
      text[pick(size)] = letters[pick(letters.size())];
    }
    return text;
  };
  const auto written = [&](std::string text) {
    for (char& byte : text) byte = alike[folded(byte)][pick(alike[folded(byte)].size())];
    return text;
  };
  for (int round = 0; round < 20000; ++round) {
    std::string unit(1 + pick(8), 'a');
    for (char& byte : unit) byte = letters[pick(letters.size())];
    const std::string search = repeated(unit, 1 + pick(round % 2 == 0 ? 32 : 300));
    std::string line = repeated(unit, pick(search.size() + 80));
    if (pick(2) == 0) {
      std::string near = search;
      near[pick(near.size())] = letters[pick(letters.size())];
      line.insert(pick(line.size() + 1), written(near));
    }
    if (pick(2) == 0) line.insert(pick(line.size() + 1), written(search));
    if (pick(4) == 0 && !line.empty()) line[pick(line.size())] = char(random());
    ASSERT_EQ(PlainFold(line).find(PlainFold(search)),
              FoldedSearch(search).FindIn(guarded.Place(line)))
        << testing::PrintToString(search) << " in " << testing::PrintToString(line);
  }
}

}  // namespace
}  // namespace airtally
