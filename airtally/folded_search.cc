// Case-blind search of the folded search text: a first-and-last-byte filter
// for short texts, Knuth-Morris-Pratt for long ones.
#include "airtally/folded_search.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "airtally/fold_to_oem.h"
#include "edge/narrow_lanes.h"

namespace airtally {
namespace {

namespace lanes = edge::narrow_lanes;

bool OneOf(char byte, const std::array<char, 3>& bytes) {
  return byte == bytes[0] || byte == bytes[1] || byte == bytes[2];
}

// Up to this length the filter's worst case (every place compared to the
// whole text) stays a small constant per byte.
constexpr size_t kShortSearch = 32;

}  // namespace

FoldedSearch::FoldedSearch(std::string_view text) : folded_(FoldToOem(text)) {
  if (folded_.empty()) return;
  first_bytes_ = RawBytesFoldingTo(folded_.front());
  last_bytes_ = RawBytesFoldingTo(folded_.back());
  for (size_t i = 0; i < first_lanes_.size(); ++i) {
    first_lanes_[i] = first_bytes_[i / kFilterLanes];
    last_lanes_[i] = last_bytes_[i / kFilterLanes];
  }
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
  const size_t last = folded_.size() - 1;
  size_t at = 0;
  // Sixteen places a step where the first and the last byte both fold right.
  static_assert(kFilterLanes == lanes::kLanes);
  using lanes::Load;
  const lanes::Lanes first[] = {Load(&first_lanes_[0]), Load(&first_lanes_[kFilterLanes]),
                                Load(&first_lanes_[2 * kFilterLanes])};
  const lanes::Lanes final[] = {Load(&last_lanes_[0]), Load(&last_lanes_[kFilterLanes]),
                                Load(&last_lanes_[2 * kFilterLanes])};
  for (; at + last + lanes::kLanes <= raw.size(); at += lanes::kLanes) {
    const lanes::Lanes head = lanes::Load(raw.data() + at);
    const lanes::Lanes tail = lanes::Load(raw.data() + at + last);
    for (uint32_t places =
             lanes::MaskOf(((head == first[0]) | (head == first[1]) | (head == first[2])) &
                           ((tail == final[0]) | (tail == final[1]) | (tail == final[2])));
         places != 0; places &= places - 1) {
      const size_t place = at + std::countr_zero(places);
      if (FoldsTo(raw.substr(place, folded_.size()), folded_)) return place;
    }
  }
  for (; at + last < raw.size(); ++at) {
    if (OneOf(raw[at], first_bytes_) && OneOf(raw[at + last], last_bytes_) &&
        FoldsTo(raw.substr(at, folded_.size()), folded_)) {
      return at;
    }
  }
  return std::string_view::npos;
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
