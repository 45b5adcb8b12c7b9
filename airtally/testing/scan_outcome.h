// Tests only: the scan of one log done two ways, the block scan and a plain
// reading of the rules line by line, and their outcomes compared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "airtally/run_state.h"
#include "edge/testing/temp_dir.h"
#include "edge/vector_width.h"

namespace airtally::test_support {

// How a scan starts.
struct ScanStart {
  std::string search_text;  // empty: advertising mode
  CountingMode counting_mode = CountingMode::All;
  bool in_announcer_block = false;
};

// Everything a scan leaves.
struct ScanOutcome {
  std::string console;
  std::string failure;  // empty, or what ended the scan
  bool in_announcer_block = false;
  std::vector<std::pair<std::string, int64_t>> tally;  // keys and counts, first seen first
  int64_t airing_count = 0;
  int64_t total_seconds = 0;
  std::string matched_text;
  std::string last_duration = "00:00:00";
};

// LogScanner over `log`, given `block_size` bytes at a time, following
// lines longer than `long_line` piece by piece; the console is captured in
// `dir`.
void FastScan(const edge::test_support::TempDir& dir, const ScanStart& start, std::string_view log,
              size_t block_size, size_t long_line, edge::VectorWidth width, ScanOutcome& outcome);

// The rules read plainly: the lines of the reference reader, each take line
// among them judged and counted as the rules say, with the plain rules of
// airtally/testing/plain_rules.h and no code of the scan.
void PlainScan(const ScanStart& start, std::string_view log, ScanOutcome& outcome);

// The first difference between two outcomes, empty when there is none.
std::string Difference(const ScanOutcome& a, const ScanOutcome& b);

}  // namespace airtally::test_support
