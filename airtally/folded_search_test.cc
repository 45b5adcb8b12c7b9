#include "airtally/folded_search.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace airtally
