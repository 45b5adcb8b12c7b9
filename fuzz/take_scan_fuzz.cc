// The scan of a log over arbitrary bytes: the block scan, with either
// vector width, any block size and any limit of a line held whole, does exactly what handing every
// take line of a plain line-by-line reading to the handler does; the
// case-blind search finds what a search of the folded text finds.
#include <cstddef>
#include <cstdint>

#include "airtally/fold_to_oem.h"
#include "airtally/folded_search.h"
#include "airtally/testing/scan_outcome.h"
#include "fuzz/fuzz_support.h"

namespace {

using airtally::test_support::ScanOutcome;

// The case-blind search against a plain search of the folded text, and
// folding keeps every position.
void CheckSearch(std::string_view search, std::string_view text) {
  const std::string folded = airtally::FoldToOem(text);
  FUZZ_CHECK(folded.size() == text.size());
  for (size_t k = 0; k < text.size(); ++k) {
    FUZZ_CHECK(folded[k] == airtally::FoldToOem(text.substr(k, 1))[0]);
  }
  const airtally::FoldedSearch finder(search);
  // The plain search costs text size × search size: kept to inputs where
  // that is small, so that the long seeds test the scan's speed alone.
  if (text.size() * search.size() <= (size_t{1} << 22)) {
    FUZZ_CHECK(finder.FindIn(text) == folded.find(finder.folded()));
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
  airtally::test_support::PlainScan(fuzz::Scratch(), start, log, plain);
  const std::string difference = airtally::test_support::Difference(fast, plain);
  if (!difference.empty()) fuzz::Fail(difference);
  return 0;
}
