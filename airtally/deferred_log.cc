// A log's deferred results and their merge.
#include "airtally/deferred_log.h"

namespace airtally {
namespace {

// Goes through `from` in its first-seen order and adds each clip with its count. A clip whose tail
// `to` already holds keeps the key `to` has, so the earlier-counted key wins.
void AddTally(const ClipTally& from, ClipTally& to) {
  for (size_t i = 0; i < from.size(); ++i) to.CountClip(from.key(i), from.count(i));
}

}  // namespace

// Only the run's counting mode and search text are copied. Clear then sets the start, block flag,
// tallies, totals, echo and failure to their empty state.
DeferredLog::DeferredLog(const RunState& run) {
  state.counting_mode = run.counting_mode;
  state.search_text = run.search_text;
  Clear();
}

void DeferredLog::Clear() {
  start.unsettled = true;
  start.if_outside.Clear();
  start.if_inside.Clear();
  state.in_announcer_block = false;
  state.clip_tally.Clear();
  state.search_totals = {};
  state.search_totals.last_duration.clear();
  echo.Clear();
  failure = {};
}

void EchoRecording::Clear() {
  bytes_.clear();
  calls_.clear();
}

// Each call records where its bytes end in bytes_. A call's bytes therefore run from the previous
// call's end to its own end.
edge::OsError EchoRecording::Write(std::string_view bytes) {
  bytes_.append(bytes);
  calls_.push_back({bytes_.size(), false});
  return edge::kOk;
}

// Callers append to pending(), which is bytes_ itself, and then call this. So the bytes added
// since the last call become this call's slice.
edge::OsError EchoRecording::WriteAppended() {
  calls_.push_back({bytes_.size(), true});
  return edge::kOk;
}

// Appended slices go into `to`'s pending buffer before WriteAppended, which keeps the kind of each
// call. Clear runs even after a failed write, so the calls left unreplayed are dropped too.
edge::OsError EchoRecording::ReplayTo(TakeEcho& to) {
  size_t start = 0;
  edge::OsError error = edge::kOk;
  for (const Call& call : calls_) {
    const std::string_view bytes(bytes_.data() + start, call.end - start);
    start = call.end;
    if (call.appended) {
      to.pending()->append(bytes);
      error = to.WriteAppended();
    } else {
      error = to.Write(bytes);
    }
    if (error != edge::kOk) break;
  }
  Clear();
  return error;
}

void MergeDeferredLog(const DeferredLog& log, RunState& state) {
  // For example, if `state` is inside an announcer block, the log's takes before its first marker
  // are counted from if_inside.
  AddTally(state.in_announcer_block ? log.start.if_inside : log.start.if_outside, state.clip_tally);
  // An unsettled log has no marker, so the run's open block stays as it was.
  if (!log.start.unsettled) {
    AddTally(log.state.clip_tally, state.clip_tally);
    state.in_announcer_block = log.state.in_announcer_block;
  }
  SearchTotals& totals = state.search_totals;
  const SearchTotals& found = log.state.search_totals;
  totals.airing_count += found.airing_count;
  totals.total_seconds += found.total_seconds;
  // Texts are replaced only when the log found one, so an earlier log's match survives a later log
  // without one.
  if (!found.matched_text.empty()) totals.matched_text = found.matched_text;
  if (!found.last_duration.empty()) totals.last_duration = found.last_duration;
}

}  // namespace airtally
