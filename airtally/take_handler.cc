// Announcer blocks, the advertising tally and the search totals.
#include "airtally/take_handler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

#include "airtally/field_integer.h"
#include "airtally/fold_to_oem.h"
#include "airtally/take_line.h"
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
  explicit MarkerLanes(std::string_view raw_marker) : folded_(FoldToOem(raw_marker)) {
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
  unsigned char second() const { return static_cast<unsigned char>(folded_[1]); }

 private:
  static constexpr size_t kChoices = 3;
  std::string folded_;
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

// Writes `text` folded and a line end, a piece at a time, without a folded
// copy of it all.
edge::OsError WriteFoldedLine(std::string_view text, edge::OutputStream& output) {
  char piece[4096];
  for (size_t at = 0;; at += sizeof piece) {
    const size_t size = std::min(sizeof piece, text.size() - at);
    FoldBytes(text.data() + at, size, piece);
    if (at + size == text.size() && size + 2 <= sizeof piece) {
      piece[size] = '\r';
      piece[size + 1] = '\n';
      return output.Write({piece, size + 2});
    }
    if (edge::OsError error = output.Write({piece, size})) return error;
    if (at + size == text.size()) return output.Write("\r\n");
  }
}

// Appends the decimal digits of `value` at `out`; returns their end.
char* AppendNumber(char* out, int64_t value) {
  return std::to_chars(out, out + std::numeric_limits<int64_t>::digits10 + 2, value).ptr;
}

}  // namespace

FolderMarkers FindFolderMarkers(std::string_view line) {
  static const Markers kMarkers;
  FolderMarkers markers;
  // Backslashes are found sixteen bytes at a time: a take line holds few.
  for (size_t base = 0; base < line.size(); base += lanes::kLanes) {
    uint32_t slashes = 0;
    if (base + lanes::kLanes <= line.size()) {
      slashes = lanes::MaskOf(lanes::Load(line.data() + base) == lanes::Splat('\\'));
    } else if (line.size() >= lanes::kLanes) {
      // The last sixteen bytes, less those already looked at.
      const size_t back = line.size() - lanes::kLanes;
      slashes =
          lanes::MaskOf(lanes::Load(line.data() + back) == lanes::Splat('\\')) >> (base - back);
    } else {
      for (size_t i = base; i < line.size(); ++i)
        slashes |= uint32_t{line[i] == '\\'} << (i - base);
    }
    for (; slashes != 0; slashes &= slashes - 1) {
      const size_t at = base + std::countr_zero(slashes);
      if (at + 1 == line.size()) break;
      // The byte after the backslash tells which marker can stand here: the
      // announcer and advertising folders begin with "_", the other two with
      // their own letter.
      const unsigned char second = FoldByte(line[at + 1]);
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
  }
  return markers;
}

void UpdateAnnouncerBlock(const FolderMarkers& markers, bool* in_announcer_block) {
  if (markers.announcer) {
    *in_announcer_block = true;
  } else if (markers.block_end) {
    *in_announcer_block = false;
  }
}

std::optional<std::string_view> AdvertisingKey(std::string_view line, size_t advertising,
                                               const RunState& state) {
  if (advertising == std::string_view::npos) return std::nullopt;
  size_t start = advertising;
  if (const auto duration_end = FindDuration(line)) start = *duration_end - 7;
  if (state.counting_mode == CountingMode::AnnouncerOnly && !state.in_announcer_block) {
    return std::nullopt;
  }
  // Inside a block only the takes whose line begins with "2" count.
  if (state.in_announcer_block && line.front() != '2') return std::nullopt;
  return line.substr(start);
}

Failure CountSearchedTake(std::string_view line, const FoldedSearch& search, SearchTotals& totals,
                          edge::OutputStream& console) {
  const size_t match = search.FindIn(line);
  if (match == std::string_view::npos) return {};
  if (Failure failure = InOutFailure(WriteFoldedLine(line, console), kPlaceTakeEcho)) {
    return failure;
  }
  ++totals.airing_count;
  totals.matched_text = line.substr(match, search.folded().size());
  const auto end = FindDuration(line);
  if (!end) return {};
  // Seconds first: the first bad field in this order is the one reported.
  int64_t seconds = 0, minutes = 0, hours = 0;
  for (auto [field_end, value] :
       {std::pair{*end, &seconds}, {*end - 3, &minutes}, {*end - 6, &hours}}) {
    const std::string_view field = line.substr(field_end - 1, 2);
    if (!ParseFieldInteger(field, value)) return ConvertFailure(field, kPlaceConvert);
  }
  const int64_t take_seconds = hours * 3600 + minutes * 60 + seconds;
  // Room for four numbers of any size and the texts between them.
  char seconds_line[128];
  char* out = AppendNumber(seconds_line, hours);
  *out++ = ' ';
  out = AppendNumber(out, minutes);
  *out++ = ' ';
  out = AppendNumber(out, seconds);
  *out++ = '(';
  out = AppendNumber(out, take_seconds);
  out = std::copy(kSecondsLineEnd.begin(), kSecondsLineEnd.end(), out);
  *out++ = '\r';
  *out++ = '\n';
  if (Failure failure =
          InOutFailure(console.Write({seconds_line, size_t(out - seconds_line)}), kPlaceTakeEcho)) {
    return failure;
  }
  totals.total_seconds += take_seconds;
  totals.last_duration = line.substr(*end - 7, 8);
  return {};
}

TakeHandler::TakeHandler(RunState* state, edge::OutputStream* console)
    : state_(state), console_(console) {}

Failure TakeHandler::HandleTakeLine(std::string_view line) {
  // Search mode never reads the announcer block, so its markers are not
  // looked for there.
  if (state_->search_mode()) {
    return CountSearchedTake(line, state_->search, state_->search_totals, *console_);
  }
  const FolderMarkers markers = FindFolderMarkers(line);
  UpdateAnnouncerBlock(markers, &state_->in_announcer_block);
  if (const auto key = AdvertisingKey(line, markers.advertising, *state_)) keys_.push_back(*key);
  return {};
}

void TakeHandler::CountKeys() {
  state_->clip_tally.CountClips(keys_);
  keys_.clear();
}

}  // namespace airtally
