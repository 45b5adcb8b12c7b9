// The search text of search mode, folded once and found case-blind in raw
// log text.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace airtally {

class FoldedSearch {
 public:
  FoldedSearch() = default;
  // `text` is the raw search text (Windows-1251); it is folded here.
  explicit FoldedSearch(std::string_view text);

  // The search text as FoldToOem folds it.
  const std::string& folded() const { return folded_; }

  // The first place where FoldToOem(raw) holds folded(), or npos; raw is
  // folded byte by byte as it is compared, never whole. The cost grows with
  // the size of `raw` alone, however long the search text is.
  size_t FindIn(std::string_view raw) const;

  // Whether FindIn compares the text whole at each place where its first
  // and last bytes fold right: a short text, found that way in a block
  // too. A long one is found byte by byte.
  bool short_text() const { return borders_.empty(); }
  // The raw bytes that fold to the first and to the last folded byte.
  const std::array<char, 3>& first_bytes() const { return first_bytes_; }
  const std::array<char, 3>& last_bytes() const { return last_bytes_; }

 private:
  size_t FindShort(std::string_view raw) const;
  size_t FindLong(std::string_view raw) const;

  std::string folded_;
  std::array<char, 3> first_bytes_{};
  std::array<char, 3> last_bytes_{};
  // For long texts, the length of the longest proper border of every prefix
  // (Knuth, Morris and Pratt), so that no byte of `raw` is compared again.
  std::vector<size_t> borders_;
};

}  // namespace airtally
