// Announcer blocks, the advertising tally and the search totals.
#include "airtally/take_handler.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "airtally/field_integer.h"
#include "airtally/fold_to_oem.h"
#include "airtally/take_line.h"
#include "airtally/texts.h"

namespace airtally {
namespace {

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

}  // namespace

void UpdateAnnouncerBlock(const FolderMarkers& markers, bool* in_announcer_block) {
  if (markers.announcer) {
    *in_announcer_block = true;
  } else if (markers.block_end) {
    *in_announcer_block = false;
  }
}

std::optional<std::string_view> AdvertisingKey(std::string_view line, const TakeParts& parts,
                                               const RunState& state) {
  if (parts.markers.advertising == std::string_view::npos) return std::nullopt;
  size_t start = parts.markers.advertising;
  if (parts.duration_end) start = *parts.duration_end - 7;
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
  std::string& seconds_line = *console.pending();
  seconds_line.append(std::to_string(hours)).append(1, ' ');
  seconds_line.append(std::to_string(minutes)).append(1, ' ');
  seconds_line.append(std::to_string(seconds)).append(1, '(');
  seconds_line.append(std::to_string(take_seconds)).append(kSecondsLineEnd).append("\r\n");
  if (Failure failure = InOutFailure(console.WriteAppended(), kPlaceTakeEcho)) return failure;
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
    return CountSearchedTake(line, state_->search_text, state_->search_totals, *console_);
  }
  const TakeParts parts = FindTakeParts(line);
  UpdateAnnouncerBlock(parts.markers, &state_->in_announcer_block);
  if (const auto key = AdvertisingKey(line, parts, *state_)) {
    state_->clip_tally.CountClip(*key);
  }
  return {};
}

}  // namespace airtally
