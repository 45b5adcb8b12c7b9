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
  if (line.size() < 9) return std::nullopt;
  // With j the 0-based place of the field's blank: ':' at j+3 and j+6.
  // Sixteen places a step, from the right, then the few left at the start.
  using namespace narrow;
  const char* const data = line.data();
  size_t top = line.size() - 8;  // every j below it fits the field
  for (; top >= kLanes; top -= kLanes) {
    const size_t base = top - kLanes;
    const uint32_t fields =
        MaskOf((Load(data + base) == Splat(' ')) & (Load(data + base + 3) == Splat(':')) &
               (Load(data + base + 6) == Splat(':')));
    if (fields != 0) return base + (31 - std::countl_zero(fields)) + 8;
  }
  for (size_t j = top; j-- > 0;) {
    if (data[j] == ' ' && data[j + 3] == ':' && data[j + 6] == ':') return j + 8;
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
