// Tests only: the scan of one log done two ways, the block scan and
// a plain line-by-line reading, and their outcomes compared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "airtally/failure.h"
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
  RunState state;
  Failure failure;
  std::string console;
};

// LogScanner over `log`, given `block_size` bytes at a time, following
// lines longer than `long_line` piece by piece; the console is captured in
// `dir`.
void FastScan(const edge::test_support::TempDir& dir, const ScanStart& start, std::string_view log,
              size_t block_size, size_t long_line, edge::VectorWidth width, ScanOutcome& outcome);

// Every line of the reference reader that IsTakeLine accepts, handed to a
// TakeHandler one at a time.
void PlainScan(const edge::test_support::TempDir& dir, const ScanStart& start, std::string_view log,
               ScanOutcome& outcome);

// The first difference between two outcomes, empty when there is none.
std::string Difference(const ScanOutcome& a, const ScanOutcome& b);

}  // namespace airtally::test_support
