// The state of one airtally run, owned by the flow and passed down.
//
// Naming: types and functions carry the names the tool's design gives them
// (ClipTally, FoldToOem, ScanLogList); data is snake_case whatever the design
// calls it, so `in_announcer_block` is its InAnnouncerBlock, `search_text`
// its SearchText, and the fields of SearchTotals its AiringCount,
// TotalSeconds, MatchedText and LastDuration.
#pragma once

#include <cstdint>
#include <string>

#include "airtally/clip_tally.h"
#include "airtally/folded_search.h"

namespace airtally {

enum class CountingMode { AnnouncerOnly = 0, All = 1 };

// What search mode gathers. The counts are 64-bit so that no sum over years
// of logs can wrap.
struct SearchTotals {
  int64_t airing_count = 0;
  int64_t total_seconds = 0;
  std::string matched_text;                // the last match, as the log spells it
  std::string last_duration = "00:00:00";  // of the last match that had one
};

// The listed logs as the scan's echo meets them, for what the flow tells the
// operator after the scan: whether any log was read, and which log a failed
// read was about.
struct ListedLogs {
  int64_t listed = 0;
  int64_t skipped = 0;    // could not be opened
  std::string last_path;  // of the log echoed last

  bool none_read() const { return listed == skipped; }
};

struct RunState {
  CountingMode counting_mode = CountingMode::All;
  bool in_announcer_block = false;
  FoldedSearch search_text;  // folded once for the run; empty in advertising mode
  ClipTally clip_tally;
  SearchTotals search_totals;
  ListedLogs listed_logs;

  bool search_mode() const { return !search_text.folded().empty(); }
  void SetSearchText(std::string_view text) { search_text = FoldedSearch(text); }
};

}  // namespace airtally
