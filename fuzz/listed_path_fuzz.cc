// ListedPath over arbitrary list lines: whatever the line and whichever
// reading names a file, the name is UTF-8 to its end and holds no double
// quote and no NUL, so VirtualDub reads the whole string and cuts no name
// short. When no reading names a file, a line that was UTF-8 already comes
// back as it was, any other comes back to its Windows-1251 bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "clipweld/listed_path.h"
#include "edge/code_pages.h"
#include "fuzz/fuzz_support.h"

namespace {

// UTF-8 by the table of its well-formed byte sequences, one range a byte.
bool WellFormedUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const size_t left = text.size() - i;
    const auto in = [](unsigned char v, int low, int high) { return v >= low && v <= high; };
    if (b(0) <= 0x7F) {
      i += 1;
    } else if (in(b(0), 0xC2, 0xDF) && left >= 2 && in(b(1), 0x80, 0xBF)) {
      i += 2;
    } else if (left >= 3 && in(b(2), 0x80, 0xBF) &&
               ((b(0) == 0xE0 && in(b(1), 0xA0, 0xBF)) ||
                ((in(b(0), 0xE1, 0xEC) || in(b(0), 0xEE, 0xEF)) && in(b(1), 0x80, 0xBF)) ||
                (b(0) == 0xED && in(b(1), 0x80, 0x9F)))) {
      i += 3;
    } else if (left >= 4 && in(b(2), 0x80, 0xBF) && in(b(3), 0x80, 0xBF) &&
               ((b(0) == 0xF0 && in(b(1), 0x90, 0xBF)) ||
                (in(b(0), 0xF1, 0xF3) && in(b(1), 0x80, 0xBF)) ||
                (b(0) == 0xF4 && in(b(1), 0x80, 0x8F)))) {
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

// Input: a byte that says which look-up finds a file (0: none), then the line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int found_at = data[0] % 4;
  std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
  int look_ups = 0;
  const std::string path =
      clipweld::ListedPath(line, edge::ListCoding::kSavedBytes,
                           [&](std::string_view) { return ++look_ups == found_at; });
  FUZZ_CHECK(path.find('"') == std::string::npos);
  FUZZ_CHECK(path.find('\0') == std::string::npos);
  FUZZ_CHECK(WellFormedUtf8(path));
  if (found_at != 0 && look_ups >= found_at) return 0;
  // The line as it stands in the list, up to a NUL, without its mark and its quotes.
  line = line.substr(0, line.find('\0'));
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  std::string unquoted;
  for (char c : line) {
    if (c != '"') unquoted.push_back(c);
  }
  if (WellFormedUtf8(unquoted)) {
    FUZZ_CHECK(path == unquoted);
  } else {
    std::string back;
    FUZZ_CHECK(edge::Utf8ToCp1251(path, &back));
    FUZZ_CHECK(back == unquoted);
  }
  return 0;
}
