// What each take line does to the run state, in either mode.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "airtally/failure.h"
#include "airtally/run_state.h"
#include "edge/output_stream.h"

namespace airtally {

// The folder markers a take line holds, each matched case-blind (as
// FoldToOem folds) anywhere in the line.
struct FolderMarkers {
  bool announcer = false;                       // the announcer folder, which opens a block
  bool block_end = false;                       // the programme overlay or the channel's credits
  size_t advertising = std::string_view::npos;  // where the advertising folder first stands
};

// Looks for every marker in one pass: each marker begins with a backslash,
// so only the places of the line's backslashes are compared, and only as
// far as a marker goes on matching.
FolderMarkers FindFolderMarkers(std::string_view line);

// Sets in_announcer_block from a take line's markers: the announcer folder
// opens a block, else the programme overlay or the credits close it, else
// it stays as it is.
void UpdateAnnouncerBlock(const FolderMarkers& markers, bool* in_announcer_block);

// Advertising mode: the take's ClipKey (a view of `line`) when the take
// plays from the advertising folder (found at `advertising`) and the
// counting mode and the announcer block let it count; nothing otherwise.
std::optional<std::string_view> AdvertisingKey(std::string_view line, size_t advertising,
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

  // `line` must be a take line. In advertising mode its key is kept, as a
  // view of `line`, until CountKeys.
  Failure HandleTakeLine(std::string_view line);

  // Counts the kept keys in the tally, in the order of their lines. Call
  // before the bytes of the lines handled go away.
  void CountKeys();

 private:
  RunState* state_;
  edge::OutputStream* console_;
  std::vector<std::string_view> keys_;
};

}  // namespace airtally
