// Tests only: the two scans and their comparison.
#include "airtally/testing/scan_outcome.h"

#include "airtally/log_scanner.h"
#include "airtally/testing/bytes_source.h"
#include "airtally/testing/plain_rules.h"
#include "edge/testing/byte_files.h"
#include "edge/testing/reference_lines.h"

namespace airtally::test_support {
namespace {

// No failure gives an empty string, equal to PlainScan's. A conversion failure gives the same
// words PlainSearchedTake returns; any other kind gives only its kind and code, which the plain
// scan never produces.
std::string Described(const Failure& failure) {
  if (!failure) return {};
  if (failure.kind == FailureKind::kConvert) return "not an integer: " + failure.text;
  return "failure of kind " + std::to_string(static_cast<int>(failure.kind)) + ", code " +
         std::to_string(failure.code);
}

// Advertising mode: the announcer block, then the take counted by the
// counting table into a tally whose entries are matched by their tails.
void PlainAdvertisingTake(const ScanStart& start, std::string_view line, ScanOutcome& outcome) {
  const PlainMarkers markers = PlainFindMarkers(line);
  // The announcer marker wins when a line holds both markers, and a line with neither leaves the
  // block as it was.
  if (markers.announcer) {
    outcome.in_announcer_block = true;
  } else if (markers.block_end) {
    outcome.in_announcer_block = false;
  }
  if (markers.advertising == std::string_view::npos) return;
  const auto duration_end = PlainDuration(line);
  // With a duration field, the key starts 7 bytes before the field's end, at its first hours
  // digit: for " 00:00:30" ending at 8, the key starts at 1. Without one, it starts at the
  // advertising marker's backslash.
  const std::string_view key = line.substr(duration_end ? *duration_end - 7 : markers.advertising);
  // The block is updated before these returns, so a take that is not counted still opens or closes
  // it. Inside the block, only lines whose first byte is '2' are counted.
  if (start.counting_mode == CountingMode::AnnouncerOnly && !outcome.in_announcer_block) return;
  if (outcome.in_announcer_block && line[0] != '2') return;
  // Entries are matched by tail, so keys in different folders with the same tail add to the first
  // one stored, which keeps its own key.
  for (auto& [stored, count] : outcome.tally) {
    if (PlainTail(stored) == PlainTail(key)) {
      ++count;
      return;
    }
  }
  outcome.tally.emplace_back(key, 1);
}

// Search mode: the echo, the count and the duration, seconds field first;
// returns what ends the scan, if anything does.
std::string PlainSearchedTake(const ScanStart& start, std::string_view line, ScanOutcome& outcome) {
  const std::string folded = PlainFold(line);
  const size_t match = folded.find(PlainFold(start.search_text));
  if (match == std::string::npos) return {};
  // The console gets the folded line, while matched_text keeps the raw bytes at the match.
  outcome.console += folded + "\r\n";
  ++outcome.airing_count;
  outcome.matched_text = line.substr(match, start.search_text.size());
  const auto end = PlainDuration(line);
  // A matching take with no duration field is echoed and counted but adds no time.
  if (!end) return {};
  int64_t fields[3];  // seconds, minutes, hours
  for (size_t k = 0; k < 3; ++k) {
    // Field k starts at end-1-3k: for end 8 in " 00:00:30", the seconds start at 7, the minutes at
    // 4 and the hours at 1.
    const std::string_view field = line.substr(*end - 1 - 3 * k, 2);
    const auto value = PlainFieldValue(field);
    // The first field that fails, checked seconds first, ends the scan. By then the take has
    // already been echoed and counted.
    if (!value) return "not an integer: " + std::string(field);
    fields[k] = *value;
  }
  // A field can be negative or hex, so "00:01:-5" gives 60 - 5 = 55 seconds.
  const int64_t seconds = fields[2] * 3600 + fields[1] * 60 + fields[0];
  outcome.console += std::to_string(fields[2]) + " " + std::to_string(fields[1]) + " " +
                     std::to_string(fields[0]) + "(" + std::to_string(seconds) + " cek )\r\n";
  outcome.total_seconds += seconds;
  // Each later timed match replaces these eight raw bytes, which run from the first hours digit to
  // the end.
  outcome.last_duration = line.substr(*end - 7, 8);
  return {};
}

}  // namespace

void FastScan(const edge::test_support::TempDir& dir, const ScanStart& start, std::string_view log,
              size_t block_size, size_t long_line, edge::VectorWidth width, ScanOutcome& outcome) {
  RunState state;
  // The search text is set only when one is given, so an empty one leaves the state in the mode it
  // was built with.
  if (!start.search_text.empty()) state.SetSearchText(start.search_text);
  state.counting_mode = start.counting_mode;
  state.in_announcer_block = start.in_announcer_block;
  edge::test_support::CapturedOutput console(dir, "fast.out");
  ConsoleEcho echo(console.stream());
  LogScanner scanner(TakeHandler(&state, &echo), long_line, width);
  BytesSource source{std::string(log), block_size};
  // The scan runs to its end or to its first failure before the console is read back.
  outcome.failure = Described(scanner.Scan(source));
  outcome.console = console.Bytes();
  outcome.in_announcer_block = state.in_announcer_block;
  // The tally is copied index by index, so Difference compares it entry by entry with the plain
  // tally in the same order.
  for (size_t i = 0; i < state.clip_tally.size(); ++i) {
    outcome.tally.emplace_back(state.clip_tally.key(i), state.clip_tally.count(i));
  }
  const SearchTotals& totals = state.search_totals;
  outcome.airing_count = totals.airing_count;
  outcome.total_seconds = totals.total_seconds;
  outcome.matched_text = totals.matched_text;
  outcome.last_duration = totals.last_duration;
}

void PlainScan(const ScanStart& start, std::string_view log, ScanOutcome& outcome) {
  // Only the announcer flag is seeded here; the counting mode is read from start for each
  // advertising take.
  outcome.in_announcer_block = start.in_announcer_block;
  for (const std::string& line : edge::test_support::ReferenceLines(log)) {
    if (!PlainIsTakeLine(line)) continue;
    // Search mode never reads the announcer block.
    if (start.search_text.empty()) {
      PlainAdvertisingTake(start, line, outcome);
    } else {
      outcome.failure = PlainSearchedTake(start, line, outcome);
      // A failure stops the plain scan at that line and leaves every total as it stands.
      if (!outcome.failure.empty()) return;
    }
  }
}

std::string Difference(const ScanOutcome& a, const ScanOutcome& b) {
  // Fields are compared in a fixed order and only the first mismatch is reported; a console
  // mismatch shows both consoles whole.
  if (a.console != b.console) return "console: [" + a.console + "] [" + b.console + "]";
  if (a.failure != b.failure) return "failure: [" + a.failure + "] [" + b.failure + "]";
  if (a.in_announcer_block != b.in_announcer_block) return "announcer block";
  if (a.airing_count != b.airing_count || a.total_seconds != b.total_seconds ||
      a.matched_text != b.matched_text || a.last_duration != b.last_duration) {
    return "search totals";
  }
  if (a.tally.size() != b.tally.size()) return "tally size";
  for (size_t i = 0; i < a.tally.size(); ++i) {
    // Each entry must match on both key and count, in the same place.
    if (a.tally[i] != b.tally[i]) return "tally entry " + std::to_string(i);
  }
  return {};
}

}  // namespace airtally::test_support
