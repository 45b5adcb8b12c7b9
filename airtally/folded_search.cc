// Case-blind search of the folded search text: a first-and-last-byte filter
// for short texts, Knuth-Morris-Pratt for long ones.
#include "airtally/folded_search.h"

#include <array>

#include "airtally/fold_to_oem.h"
#include "edge/narrow_lanes.h"

namespace airtally {
namespace {

namespace lanes = edge::narrow_lanes;

// Up to this length the filter's worst case (every place compared to the
// whole text) stays a small constant per byte.
constexpr size_t kShortSearch = 32;

}  // namespace

FoldedSearch::FoldedSearch(std::string_view text) : folded_(FoldToOem(text)) {
  if (folded_.empty()) return;
  first_bytes_ = RawBytesFoldingTo(folded_.front());
  last_bytes_ = RawBytesFoldingTo(folded_.back());
  if (folded_.size() <= kShortSearch) return;
  borders_.assign(folded_.size(), 0);
  for (size_t i = 1, border = 0; i < folded_.size(); ++i) {
    while (border > 0 && folded_[i] != folded_[border]) border = borders_[border - 1];
    if (folded_[i] == folded_[border]) ++border;
    borders_[i] = border;
  }
}

size_t FoldedSearch::FindIn(std::string_view raw) const {
  if (folded_.empty()) return 0;
  return folded_.size() <= kShortSearch ? FindShort(raw) : FindLong(raw);
}

size_t FoldedSearch::FindShort(std::string_view raw) const {
  // Sixteen places a step where the first and the last byte both fold right.
  return lanes::FindPair(
      raw, 0, folded_.size() - 1, lanes::OneOf<3>{first_bytes_}, lanes::OneOf<3>{last_bytes_},
      [&](size_t at) { return FoldsTo(raw.substr(at, folded_.size()), folded_); });
}

size_t FoldedSearch::FindLong(std::string_view raw) const {
  size_t matched = 0;
  for (size_t at = 0; at < raw.size(); ++at) {
    const char folded = static_cast<char>(FoldByte(raw[at]));
    while (matched > 0 && folded != folded_[matched]) matched = borders_[matched - 1];
    if (folded == folded_[matched]) ++matched;
    if (matched == folded_.size()) return at + 1 - matched;
  }
  return std::string_view::npos;
}

}  // namespace airtally
