// What each take line does to the run state, in either mode.
#pragma once

#include <optional>
#include <string_view>

#include "airtally/failure.h"
#include "airtally/run_state.h"
#include "airtally/take_echo.h"
#include "airtally/take_line.h"

namespace airtally {

// Sets in_announcer_block from a take line's markers: the announcer folder
// opens a block, else the programme overlay or the credits close it, else
// it stays as it is.
void UpdateAnnouncerBlock(const FolderMarkers& markers, bool* in_announcer_block);

// Advertising mode: the take's ClipKey (a view of `line`) when the take
// plays from the advertising folder (found among `parts`) and the counting
// mode and the announcer block (open or not, after the take's own markers)
// let it count; nothing otherwise.
std::optional<std::string_view> AdvertisingKey(std::string_view line, const TakeParts& parts,
                                               CountingMode counting_mode, bool in_announcer_block);

// The takes of a log counted before the logs ahead of it are: until a take
// opens or closes an announcer block, whether one is open depends on those
// logs, so the advertising takes until then are counted both ways, and the
// merge keeps the way the logs ahead decided.
struct UnsettledStart {
  bool unsettled = true;  // no take of the log has opened or closed a block yet
  ClipTally if_outside;   // counted as when no block is open where the log starts
  ClipTally if_inside;    // counted as when one is
};

// Search mode: when `line` holds the search text, writes the echo of the
// line (folded) and its seconds line to `echo` and adds the take to
// `totals`. Fails with the conversion error when a field of the duration is
// no integer, the echo and the airing counted by then, or with the
// console's failed write (kPlaceTakeEcho).
Failure CountSearchedTake(std::string_view line, const FoldedSearch& search, SearchTotals& totals,
                          TakeEcho& echo);

// Hands take lines to the steps above.
class TakeHandler {
 public:
  // `state` and `echo` must outlive the handler, and `start` when given:
  // then the advertising takes before the log's first block marker go there.
  TakeHandler(RunState* state, TakeEcho* echo, UnsettledStart* start = nullptr)
      : state_(state), echo_(echo), start_(start) {}

  // `line` must be a take line, and `map` its map when given; nothing is
  // kept of either after the call. Inline, so that an advertising take,
  // which cannot fail, costs its caller no failure made and checked.
  Failure HandleTakeLine(std::string_view line, const TakeLineMap* map = nullptr) {
    // Search mode never reads the announcer block, so its markers are not
    // looked for there.
    if (state_->search_mode()) return HandleSearchedTake(line);
    CountAdvertisingTake(line, map);
    return {};
  }

  // The search text when only the take lines that hold it matter and it is
  // short enough to be looked for first (FoldedSearch::short_text);
  // nullptr otherwise, advertising mode among them.
  const FoldedSearch* text_to_find() const {
    const FoldedSearch& text = state_->search_text;
    return state_->search_mode() && text.short_text() ? &text : nullptr;
  }

 private:
  Failure HandleSearchedTake(std::string_view line);
  void CountAdvertisingTake(std::string_view line, const TakeLineMap* map);
  // Counts a take before the first block marker both ways; false once the
  // take is that marker, which is then counted as usual.
  bool CountedUnsettled(std::string_view line, const TakeParts& parts);

  RunState* state_;
  TakeEcho* echo_;
  UnsettledStart* start_;
};

}  // namespace airtally
