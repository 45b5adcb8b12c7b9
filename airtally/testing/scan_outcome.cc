// Tests only: the two scans and their comparison.
#include "airtally/testing/scan_outcome.h"

#include "airtally/log_scanner.h"
#include "airtally/take_handler.h"
#include "airtally/take_line.h"
#include "airtally/testing/bytes_source.h"
#include "edge/testing/byte_files.h"
#include "edge/testing/reference_lines.h"

namespace airtally::test_support {
namespace {

void Begin(const ScanStart& start, RunState& state) {
  if (!start.search_text.empty()) state.SetSearchText(start.search_text);
  state.counting_mode = start.counting_mode;
  state.in_announcer_block = start.in_announcer_block;
}

}  // namespace

void FastScan(const edge::test_support::TempDir& dir, const ScanStart& start, std::string_view log,
              size_t block_size, size_t long_line, edge::VectorWidth width, ScanOutcome& outcome) {
  Begin(start, outcome.state);
  edge::test_support::CapturedOutput console(dir, "fast.out");
  LogScanner scanner(outcome.state, console.stream(), long_line, width);
  BytesSource source{std::string(log), block_size};
  outcome.failure = scanner.Scan(source);
  outcome.console = console.Bytes();
}

void PlainScan(const edge::test_support::TempDir& dir, const ScanStart& start, std::string_view log,
               ScanOutcome& outcome) {
  Begin(start, outcome.state);
  edge::test_support::CapturedOutput console(dir, "plain.out");
  TakeHandler handler(&outcome.state, &console.stream());
  for (const std::string& line : edge::test_support::ReferenceLines(log)) {
    if (!IsTakeLine(line)) continue;
    outcome.failure = handler.HandleTakeLine(line);
    if (outcome.failure) break;
  }
  outcome.console = console.Bytes();
}

std::string Difference(const ScanOutcome& a, const ScanOutcome& b) {
  if (a.console != b.console) return "console: [" + a.console + "] [" + b.console + "]";
  if (a.failure.kind != b.failure.kind || a.failure.text != b.failure.text ||
      a.failure.address != b.failure.address) {
    return "failure";
  }
  if (a.state.in_announcer_block != b.state.in_announcer_block) return "announcer block";
  const SearchTotals& x = a.state.search_totals;
  const SearchTotals& y = b.state.search_totals;
  if (x.airing_count != y.airing_count || x.total_seconds != y.total_seconds ||
      x.matched_text != y.matched_text || x.last_duration != y.last_duration) {
    return "search totals";
  }
  const ClipTally& s = a.state.clip_tally;
  const ClipTally& t = b.state.clip_tally;
  if (s.size() != t.size()) return "tally size";
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.key(i) != t.key(i) || s.count(i) != t.count(i)) return "tally entry " + std::to_string(i);
  }
  return {};
}

}  // namespace airtally::test_support
