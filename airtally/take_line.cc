// The anatomy of take lines.
#include "airtally/take_line.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "airtally/fold_to_oem.h"
#include "airtally/texts.h"
#include "edge/narrow_lanes.h"

namespace airtally {
namespace {

namespace lanes = edge::narrow_lanes;

// FindFolderMarkers tells the markers apart by their second byte.
static_assert(kAnnouncerMarker[1] == kAdvertisingMarker[1]);

// A folder marker, matched a vector at a time: at each of its first kLanes
// places a raw byte folds to the marker's byte when it equals that place's
// byte in one of `choices_` (RawBytesFoldingTo). The places after those are
// folded one by one.
class MarkerLanes {
 public:
  explicit MarkerLanes(std::string_view raw_marker)
      : folded_(FoldToOem(raw_marker)), second_(static_cast<unsigned char>(folded_[1])) {
    const size_t head = std::min(folded_.size(), lanes::kLanes);
    places_ = (uint32_t{1} << head) - 1;
    for (lanes::Lanes& choice : choices_) choice = lanes::Splat(0);
    for (size_t i = 0; i < head; ++i) {
      const std::array<char, kChoices> raw_bytes = RawBytesFoldingTo(folded_[i]);
      for (size_t k = 0; k < kChoices; ++k) choices_[k][i] = raw_bytes[k];
    }
  }

  // Whether `line` folds to the marker at `at`.
  bool At(std::string_view line, size_t at) const {
    if (at + lanes::kLanes > line.size()) return FoldsTo(line.substr(at, folded_.size()), folded_);
    const lanes::Lanes raw = lanes::Load(line.data() + at);
    const uint32_t same =
        lanes::MaskOf((raw == choices_[0]) | (raw == choices_[1]) | (raw == choices_[2]));
    if ((same & places_) != places_) return false;
    if (folded_.size() <= lanes::kLanes) return true;
    return FoldsTo(line.substr(at + lanes::kLanes, folded_.size() - lanes::kLanes),
                   std::string_view(folded_).substr(lanes::kLanes));
  }

  // The marker's byte after its backslash, folded.
  unsigned char second() const { return second_; }

 private:
  static constexpr size_t kChoices = 3;
  std::string folded_;
  unsigned char second_;  // kept apart: each backslash of each take line asks for it
  lanes::Lanes choices_[kChoices];
  uint32_t places_;
};

// The folder markers, made once.
struct Markers {
  MarkerLanes announcer{kAnnouncerMarker};
  MarkerLanes programme{kProgrammeMarker};
  MarkerLanes credits{kCreditsMarker};
  MarkerLanes advertising{kAdvertisingMarker};
};

// Whether the bytes at `at` are `mark`'s. The marks are 7 to 12 bytes: two
// overlapping loads of a word each side compare them, where a library call
// would cost more than the comparison (under Wine it is msvcrt's byte loop).
bool IsMarkAt(const char* at, std::string_view mark) {
  const size_t size = mark.size();
  const auto same = [&](size_t from, size_t width) {
    uint64_t a = 0, b = 0;
    std::memcpy(&a, at + from, width);
    std::memcpy(&b, mark.data() + from, width);
    return a == b;
  };
  if (size >= 8 && size <= 16) return same(0, 8) && same(size - 8, 8);
  if (size >= 4 && size < 8) return same(0, 4) && same(size - 4, 4);
  return std::equal(mark.begin(), mark.end(), at);
}

}  // namespace

size_t FindMark(std::string_view text, std::string_view mark, size_t from) {
  // The mark's first and last bytes are compared sixteen places at a time,
  // and only where both stand is the whole mark compared.
  return lanes::FindPair(text, from, mark.size() - 1, lanes::EqualTo(mark.front()),
                         lanes::EqualTo(mark.back()),
                         [&](size_t at) { return IsMarkAt(text.data() + at, mark); });
}

bool IsTakeLine(std::string_view line) {
  const size_t take_at = FindMark(line, kTakeMark);
  return take_at != std::string_view::npos && HoldsMovieMark(line, take_at);
}

bool HoldsMovieMark(std::string_view line, size_t take_at) {
  return FindMark(line, kMovieMark, take_at + kTakeMark.size()) != std::string_view::npos ||
         FindMark(line.substr(0, take_at), kMovieMark) != std::string_view::npos;
}

void TakeMarksInPieces::Note(std::string_view text) {
  // The most of a mark that one piece can end with.
  constexpr size_t kSeam = std::max(kTakeMark.size(), kMovieMark.size()) - 1;
  // A mark across two pieces stands in the last bytes of the text before
  // joined to the first of this one.
  std::string joined = seam_;
  joined.append(text.substr(0, kSeam));
  // In a piece the system's byte search looks for a byte of the mark that
  // is rare in logs ('k', 'v'): a long line is mostly no text at all (a
  // crash's NULs), and that search runs at the speed of reading.
  const auto holds = [&](std::string_view mark, size_t key) {
    if (FindMark(joined, mark) != std::string_view::npos) return true;
    for (size_t at = text.find(mark[key], key); at != std::string_view::npos;
         at = text.find(mark[key], at + 1)) {
      const size_t start = at - key;
      if (start + mark.size() > text.size()) return false;
      if (IsMarkAt(text.data() + start, mark)) return true;
    }
    return false;
  };
  static_assert(kTakeMark[9] == 'k' && kMovieMark[3] == 'v');
  take_ = take_ || holds(kTakeMark, 9);
  movie_ = movie_ || holds(kMovieMark, 3);
  const std::string_view last = text.size() >= kSeam ? text : joined;
  seam_.assign(last.substr(last.size() - std::min(last.size(), kSeam)));
}

std::optional<size_t> FindDuration(std::string_view line) {
  if (line.size() < 9) return std::nullopt;
  // With j the 0-based place of the field's blank: ':' at j+3 and j+6.
  // Sixteen places a step, from the right, then the few left at the start.
  const char* const data = line.data();
  size_t top = line.size() - 8;  // every j below it fits the field
  for (; top >= lanes::kLanes; top -= lanes::kLanes) {
    const size_t base = top - lanes::kLanes;
    const uint32_t fields = lanes::MaskOf((lanes::Load(data + base) == lanes::Splat(' ')) &
                                          (lanes::Load(data + base + 3) == lanes::Splat(':')) &
                                          (lanes::Load(data + base + 6) == lanes::Splat(':')));
    if (fields != 0) return base + lanes::HighestLane(fields) + 8;
  }
  for (size_t j = top; j-- > 0;) {
    if (data[j] == ' ' && data[j + 3] == ':' && data[j + 6] == ':') return j + 8;
  }
  return std::nullopt;
}

FolderMarkers FindFolderMarkers(std::string_view line) {
  static const Markers kMarkers;
  FolderMarkers markers;
  if (line.empty()) return markers;
  const char* const data = line.data();
  // A marker goes on past its backslash: the line's last byte begins none.
  const size_t places = line.size() - 1;
  // Looks at the backslashes of `slashes`, a bit for each byte from `base`.
  const auto look_at = [&](size_t base, uint64_t slashes) {
    for (; slashes != 0; slashes &= slashes - 1) {
      const size_t at = base + std::countr_zero(slashes);
      // The byte after the backslash tells which marker can stand here: the
      // announcer and advertising folders begin with "_", the other two with
      // their own letter.
      const unsigned char second = FoldByte(data[at + 1]);
      if (second == kMarkers.announcer.second()) {
        markers.announcer = markers.announcer || kMarkers.announcer.At(line, at);
        if (markers.advertising == std::string_view::npos && kMarkers.advertising.At(line, at)) {
          markers.advertising = at;
        }
      } else if (second == kMarkers.programme.second() || second == kMarkers.credits.second()) {
        markers.block_end =
            markers.block_end || kMarkers.programme.At(line, at) || kMarkers.credits.At(line, at);
      }
    }
  };
  // Backslashes are found two vectors a step: a take line holds few, and
  // each step ends in a branch that the processor may guess wrong.
  constexpr size_t kStep = 2 * lanes::kLanes;
  const auto slashes_at = [data](size_t base) {
    const lanes::Lanes slash = lanes::Splat('\\');
    return uint64_t{lanes::MaskOf(lanes::Load(data + base) == slash)} |
           uint64_t{lanes::MaskOf(lanes::Load(data + base + lanes::kLanes) == slash)}
               << lanes::kLanes;
  };
  size_t base = 0;
  for (; base + kStep <= places; base += kStep) look_at(base, slashes_at(base));
  if (base == places) return markers;
  if (places >= kStep) {
    // The last step's bytes, less those already looked at.
    const size_t back = places - kStep;
    look_at(back, slashes_at(back) >> (base - back) << (base - back));
  } else {
    uint64_t slashes = 0;
    for (size_t i = 0; i < places; ++i) slashes |= uint64_t{data[i] == '\\'} << i;
    look_at(0, slashes);
  }
  return markers;
}

TakeParts FindTakeParts(std::string_view line) {
  TakeParts parts;
  parts.markers = FindFolderMarkers(line);
  if (parts.markers.advertising != std::string_view::npos) parts.duration_end = FindDuration(line);
  return parts;
}

}  // namespace airtally
