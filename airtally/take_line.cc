// Tests on list lines and take lines, and the block search for take lines.
#include "airtally/take_line.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "airtally/texts.h"

namespace airtally {
namespace {

constexpr char kEndOfFileMark = 0x1A;

namespace narrow {
#define EDGE_LANES 16
#include "edge/byte_lanes.h"
// The search over those lanes.
#include "airtally/take_line_kernel.h"
#undef EDGE_LANES
}  // namespace narrow

#if EDGE_HAS_WIDE_VECTORS
EDGE_WIDE_VECTORS_BEGIN
namespace wide {
#define EDGE_LANES 32
#include "edge/byte_lanes.h"
// The search over those lanes.
#include "airtally/take_line_kernel.h"
#undef EDGE_LANES
}  // namespace wide
EDGE_WIDE_VECTORS_END
#endif

}  // namespace

bool IsLogPath(std::string_view line) {
  const size_t n = line.size();
  return n >= 4 && (line[n - 1] == 'g' || line[n - 1] == 'G') && line[n - 4] == '.';
}

size_t FindMark(std::string_view text, std::string_view mark, size_t from) {
  return narrow::FindMark(text, mark, from);
}

bool IsTakeLine(std::string_view line) {
  return FindMark(line, kTakeMark) != std::string_view::npos &&
         FindMark(line, kMovieMark) != std::string_view::npos;
}

std::optional<size_t> FindDuration(std::string_view line) {
  // With i the 1-based end of the field: ':' at i-2 and i-5, blank at i-8.
  for (size_t i = line.size(); i >= 9; --i) {
    if (line[i - 3] == ':' && line[i - 6] == ':' && line[i - 9] == ' ') return i - 1;
  }
  return std::nullopt;
}

TakeLineSearch::TakeLineSearch(edge::VectorWidth width) : width_(width) {}

BlockFind TakeLineSearch::Next(std::string_view block, size_t from) const {
#if EDGE_HAS_WIDE_VECTORS
  if (width_ == edge::VectorWidth::k32) return wide::NextInBlock(block, from);
#endif
  return narrow::NextInBlock(block, from);
}

size_t TakeLineSearch::WholeLinesEnd(std::string_view bytes) const {
#if EDGE_HAS_WIDE_VECTORS
  if (width_ == edge::VectorWidth::k32) return wide::FindLineStart(bytes.data(), 0, bytes.size());
#endif
  return narrow::FindLineStart(bytes.data(), 0, bytes.size());
}

size_t TakeLineSearch::LineEnd(std::string_view bytes) const {
  bool careful = false;  // not asked for
#if EDGE_HAS_WIDE_VECTORS
  if (width_ == edge::VectorWidth::k32) {
    return wide::FindLineEnd(bytes.data(), 0, bytes.size(), &careful);
  }
#endif
  return narrow::FindLineEnd(bytes.data(), 0, bytes.size(), &careful);
}

}  // namespace airtally
