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

namespace narrow {
using namespace edge::narrow_lanes;
#include "airtally/take_line_lanes.h"
}  // namespace narrow

// MarkerNotes tells the markers apart by their second byte.
static_assert(kAnnouncerMarker[1] == kAdvertisingMarker[1]);
constexpr size_t kShortestMarker = std::min({kAnnouncerMarker.size(), kProgrammeMarker.size(),
                                             kCreditsMarker.size(), kAdvertisingMarker.size()});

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

  // Whether `line` folds to the marker at `at`. Inlined: a take line's
  // backslashes ask for it.
  [[gnu::always_inline]] bool At(std::string_view line, size_t at) const {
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

  static const Markers& Made() {
    static const Markers markers;
    return markers;
  }
};

// The first place of `mark` in `text` at or after `from`, or npos.
// kVectors as for ScanForward: one for a line, more for a long text.
template <size_t kVectors = 1>
[[gnu::always_inline]] inline size_t FindMark(std::string_view text, std::string_view mark,
                                              size_t from = 0) {
  const auto pair = lanes::MarkPair(mark);
  return lanes::FindPair<kVectors>(
      text, from, pair.gap, pair.first, pair.last, [&](size_t at) __attribute__((always_inline)) {
        return IsMarkAt(text.data() + at, mark);
      });
}

// The blank and the two colons of a duration field, at the place of its
// blank.
struct DurationTest {
  size_t reach() const { return 6; }
  uint32_t Mask(const char* at) const { return lanes::MaskOf(narrow::DurationBlankLanes(at)); }
  bool At(const char* data, size_t at, size_t stop) const {
    return at + 6 < stop && data[at] == ' ' && data[at + 3] == ':' && data[at + 6] == ':';
  }
};

// The folder markers that can begin at each backslash of a line, noted a
// backslash at a time, in order, with the last backslash's place.
class MarkerNotes {
 public:
  explicit MarkerNotes(std::string_view line) : line_(line) {}

  [[gnu::always_inline]] void NoteBackslash(size_t at) {
    last_backslash_ = at;
    // Only the backslashes that leave room for the shortest marker begin one.
    if (at + kShortestMarker > line_.size()) return;
    // The byte after the backslash tells which marker can stand here: the
    // announcer and advertising folders begin with "_", the other two with
    // their own letter.
    const unsigned char second = FoldByte(line_[at + 1]);
    if (second == sought_.announcer.second()) {
      markers_.announcer = markers_.announcer || sought_.announcer.At(line_, at);
      if (markers_.advertising == std::string_view::npos && sought_.advertising.At(line_, at)) {
        markers_.advertising = at;
      }
    } else if (second == sought_.programme.second() || second == sought_.credits.second()) {
      markers_.block_end =
          markers_.block_end || sought_.programme.At(line_, at) || sought_.credits.At(line_, at);
    }
  }

  const FolderMarkers& markers() const { return markers_; }
  size_t last_backslash() const { return last_backslash_; }

 private:
  const Markers& sought_ = Markers::Made();
  std::string_view line_;
  FolderMarkers markers_;
  size_t last_backslash_ = std::string_view::npos;
};

// Notes every backslash of the line, to its end. Two vectors a step: a
// take line holds few, and each step ends in a branch that the processor
// may guess wrong.
void NoteEveryBackslash(std::string_view line, MarkerNotes& notes) {
  lanes::ScanForward<2>(line.data(), 0, line.size(), line.size(),
                        lanes::ByteTest{lanes::EqualTo('\\')}, [&notes](size_t at) {
                          notes.NoteBackslash(at);
                          return false;
                        });
}

// The places of the bits of `places` (a TakeLineMap's), in order.
template <typename Each>
[[gnu::always_inline]] inline void ForEachPlace(const uint64_t (&places)[2], Each each) {
  for (size_t word = 0; word < 2; ++word) {
    for (uint64_t bits = places[word]; bits != 0; bits &= bits - 1) {
      each(64 * word + std::countr_zero(bits));
    }
  }
}

// The highest place of `places`, or npos.
size_t LastPlace(const uint64_t (&places)[2]) {
  if (places[1] != 0) return 64 + 63 - std::countl_zero(places[1]);
  if (places[0] != 0) return 63 - std::countl_zero(places[0]);
  return std::string_view::npos;
}

}  // namespace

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
  const auto holds = [&](std::string_view mark) {
    return FindMark(joined, mark) != std::string_view::npos ||
           FindMark<4>(text, mark) != std::string_view::npos;
  };
  take_ = take_ || holds(kTakeMark);
  movie_ = movie_ || holds(kMovieMark);
  const std::string_view last = text.size() >= kSeam ? text : joined;
  seam_.assign(last.substr(last.size() - std::min(last.size(), kSeam)));
}

std::optional<size_t> FindDuration(std::string_view line) {
  if (line.size() < 9) return std::nullopt;
  // The places of the field's blank that leave room for the whole field.
  const size_t blank =
      lanes::ScanBackward(line.data(), 0, line.size() - 8, line.size(), DurationTest{});
  if (blank == std::string_view::npos) return std::nullopt;
  return blank + 8;
}

TakeParts FindTakeParts(std::string_view line, const TakeLineMap* map) {
  MarkerNotes notes(line);
  if (map != nullptr) {
    ForEachPlace(map->backslashes, [&notes](size_t at) { notes.NoteBackslash(at); });
  } else {
    NoteEveryBackslash(line, notes);
  }
  TakeParts parts;
  parts.markers = notes.markers();
  parts.last_backslash = notes.last_backslash();
  if (parts.markers.advertising == std::string_view::npos) return parts;
  if (map == nullptr) {
    parts.duration_end = FindDuration(line);
  } else if (const size_t blank = LastPlace(map->duration_blanks);
             blank != std::string_view::npos) {
    // The rightmost field, as FindDuration finds it.
    parts.duration_end = blank + 8;
  }
  return parts;
}

}  // namespace airtally
