// What each take line does to the run state, in either mode.
#pragma once

#include <optional>
#include <string_view>

#include "airtally/failure.h"
#include "airtally/run_state.h"
#include "airtally/take_line.h"
#include "edge/output_stream.h"

namespace airtally {

// Sets in_announcer_block from a take line's markers: the announcer folder
// opens a block, else the programme overlay or the credits close it, else
// it stays as it is.
void UpdateAnnouncerBlock(const FolderMarkers& markers, bool* in_announcer_block);

// Advertising mode: the take's ClipKey (a view of `line`) when the take
// plays from the advertising folder (found among `parts`) and the counting
// mode and the announcer block let it count; nothing otherwise.
std::optional<std::string_view> AdvertisingKey(std::string_view line, const TakeParts& parts,
                                               const RunState& state);

// Search mode: when `line` holds the search text, writes the echo of the
// line (folded) and its seconds line to `console` and adds the take to
// `totals`. Fails with the conversion error when a field of the duration is
// no integer, the echo and the airing counted by then, or with the
// console's failed write (kPlaceTakeEcho).
Failure CountSearchedTake(std::string_view line, const FoldedSearch& search, SearchTotals& totals,
                          edge::OutputStream& console);

// Hands take lines to the steps above.
class TakeHandler {
 public:
  TakeHandler(RunState* state, edge::OutputStream* console);

  // `line` must be a take line; nothing is kept of it after the call.
  Failure HandleTakeLine(std::string_view line);

 private:
  RunState* state_;
  edge::OutputStream* console_;
};

}  // namespace airtally
