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
edge::OsError WriteFoldedLine(std::string_view text, TakeEcho& output) {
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

// ClipTail of `key`, a key cut from the end of `line`, from the line's last
// backslash that FindTakeParts found: the same tail without a second walk.
std::string_view KeyTail(std::string_view line, std::string_view key, const TakeParts& parts) {
  const size_t key_at = line.size() - key.size();
  if (parts.last_backslash == std::string_view::npos || parts.last_backslash < key_at) return key;
  key.remove_prefix(parts.last_backslash - key_at);
  return key;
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
                                               CountingMode counting_mode,
                                               bool in_announcer_block) {
  if (parts.markers.advertising == std::string_view::npos) return std::nullopt;
  size_t start = parts.markers.advertising;
  if (parts.duration_end) start = *parts.duration_end - 7;
  if (counting_mode == CountingMode::AnnouncerOnly && !in_announcer_block) return std::nullopt;
  // Inside a block only the takes whose line begins with "2" count.
  if (in_announcer_block && line.front() != '2') return std::nullopt;
  // Cut without substr's bounds check, under which the compiler called it.
  line.remove_prefix(start);
  return line;
}

Failure CountSearchedTake(std::string_view line, const FoldedSearch& search, SearchTotals& totals,
                          TakeEcho& echo) {
  const size_t match = search.FindIn(line);
  if (match == std::string_view::npos) return {};
  if (Failure failure = InOutFailure(WriteFoldedLine(line, echo), kPlaceTakeEcho)) {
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
  std::string& seconds_line = *echo.pending();
  seconds_line.append(std::to_string(hours)).append(1, ' ');
  seconds_line.append(std::to_string(minutes)).append(1, ' ');
  seconds_line.append(std::to_string(seconds)).append(1, '(');
  seconds_line.append(std::to_string(take_seconds)).append(kSecondsLineEnd).append("\r\n");
  if (Failure failure = InOutFailure(echo.WriteAppended(), kPlaceTakeEcho)) return failure;
  totals.total_seconds += take_seconds;
  totals.last_duration = line.substr(*end - 7, 8);
  return {};
}

Failure TakeHandler::HandleSearchedTake(std::string_view line) {
  return CountSearchedTake(line, state_->search_text, state_->search_totals, *echo_);
}

void TakeHandler::CountAdvertisingTake(std::string_view line, const TakeLineMap* map) {
  const TakeParts parts = FindTakeParts(line, map);
  if (start_ != nullptr && start_->unsettled && CountedUnsettled(line, parts)) return;
  UpdateAnnouncerBlock(parts.markers, &state_->in_announcer_block);
  if (const auto key =
          AdvertisingKey(line, parts, state_->counting_mode, state_->in_announcer_block)) {
    state_->clip_tally.CountClip(*key, KeyTail(line, *key, parts));
  }
}

bool TakeHandler::CountedUnsettled(std::string_view line, const TakeParts& parts) {
  if (parts.markers.announcer || parts.markers.block_end) {
    start_->unsettled = false;
    return false;
  }
  for (bool in_block : {false, true}) {
    if (const auto key = AdvertisingKey(line, parts, state_->counting_mode, in_block)) {
      (in_block ? start_->if_inside : start_->if_outside)
          .CountClip(*key, KeyTail(line, *key, parts));
    }
  }
  return true;
}

}  // namespace airtally
