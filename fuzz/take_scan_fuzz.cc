// The scan of a log over arbitrary bytes: the block scan, with either
// vector width, any block size and any limit of a line held whole, does
// exactly what a plain line-by-line reading of the rules does; the
// case-blind search finds what a search of the folded text finds.
#include <cstddef>
#include <cstdint>

#include "airtally/fold_to_oem.h"
#include "airtally/folded_search.h"
#include "airtally/testing/plain_rules.h"
#include "airtally/testing/scan_outcome.h"
#include "fuzz/fuzz_support.h"

namespace {

using airtally::test_support::ScanOutcome;

// Folding and the case-blind search against the plain folding of the rules.
void CheckSearch(std::string_view search, std::string_view text) {
  const std::string folded = airtally::test_support::PlainFold(text);
  FUZZ_CHECK(airtally::FoldToOem(text) == folded);
  const airtally::FoldedSearch finder(search);
  // The plain search costs text size × search size: kept to inputs where
  // that is small, so that the long seeds test the scan's speed alone.
  if (text.size() * search.size() <= (size_t{1} << 22)) {
    FUZZ_CHECK(finder.FindIn(text) == folded.find(airtally::test_support::PlainFold(search)));
  }
}

}  // namespace

// Input: a flags byte (search mode, announcer-only answer, open block,
// 16-byte vectors, lines followed piece by piece from the block size on
// rather than from four blocks), a block-size byte (1 to 128 bytes, then
// steps of 32 up to 4 KiB), the search text up to the first NUL, then the
// log.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  const size_t block = data[1] < 128 ? data[1] + 1 : (data[1] - 127) * 32;
  std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const size_t nul = rest.find('\0');
  const std::string_view search = rest.substr(0, nul);
  const std::string_view log = nul == std::string_view::npos ? "" : rest.substr(nul + 1);
  CheckSearch(search, log);

  airtally::test_support::ScanStart start;
  if (flags & 1) start.search_text = search.empty() ? std::string("a") : std::string(search);
  if (flags & 2) start.counting_mode = airtally::CountingMode::AnnouncerOnly;
  start.in_announcer_block = flags & 4;
  const auto width = flags & 8 ? edge::VectorWidth::k16 : edge::BestVectorWidth();
  ScanOutcome fast, plain;
  const size_t long_line = flags & 16 ? block : 4 * block;
  airtally::test_support::FastScan(fuzz::Scratch(), start, log, block, long_line, width, fast);
  airtally::test_support::PlainScan(start, log, plain);
  const std::string difference = airtally::test_support::Difference(fast, plain);
  if (!difference.empty()) fuzz::Fail(difference);
  return 0;
}
