// The block-wise line reader gives the lines of a byte-at-a-time reference
// reader (of the decoded text, for UTF-16), whatever the block size.
#include <cstddef>
#include <cstdint>

#include "edge/line_reader.h"
#include "fuzz/fuzz_support.h"

namespace {

using Lines = std::vector<std::string>;

// Reads every line with ReadLine.
Lines ReadLines(edge::LineReader& reader) {
  Lines lines;
  for (;;) {
    bool at_end = false;
    FUZZ_CHECK(reader.AtEnd(&at_end) == edge::kOk);
    if (at_end) return lines;
    std::string_view line;
    FUZZ_CHECK(reader.ReadLine(&line) == edge::kOk);
    lines.emplace_back(line);
  }
}

}  // namespace

// Input: one byte for the block size, then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t block = data[0] % 64 + 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  // A text that opens as UTF-16 is read as what it decodes to in one piece.
  std::string decoded(text);
  edge::Utf16Start start;
  if (edge::StartsAsUtf16(text, &start)) {
    decoded.clear();
    edge::Utf16Decoder decoder(start.order);
    decoder.Decode(text.substr(start.mark_size), &decoded);
    decoder.Finish(&decoded);
  }
  const Lines expected = fuzz::ReferenceLines(decoded);

  edge::File file = fuzz::OpenBytes(text);
  edge::LineReader reader(&file, block);
  FUZZ_CHECK(ReadLines(reader) == expected);
  return 0;
}
