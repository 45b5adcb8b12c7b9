// The block search for take lines, built for each vector width.
#include "airtally/take_line_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "airtally/fold_to_oem.h"
#include "airtally/take_line.h"
#include "airtally/texts.h"
#include "edge/narrow_lanes.h"
#include "edge/text_rules.h"

namespace airtally {
namespace {

namespace narrow {
using namespace edge::narrow_lanes;
#include "edge/text_rules_lanes.h"
// The take lines' maps and the search over those lanes.
#include "airtally/take_line_lanes.h"
#include "airtally/take_line_search_kernel.h"
}  // namespace narrow

#if EDGE_HAS_WIDE_VECTORS
EDGE_WIDE_VECTORS_BEGIN
namespace wide {
#define EDGE_LANES 32
#include "edge/byte_lanes.h"
#include "edge/text_rules_lanes.h"
// The take lines' maps and the search over those lanes.
#include "airtally/take_line_lanes.h"
#include "airtally/take_line_search_kernel.h"
#undef EDGE_LANES
}  // namespace wide
EDGE_WIDE_VECTORS_END
#endif

}  // namespace

TakeLineSearch::TakeLineSearch(edge::VectorWidth width) : width_(width) {}

BlockFind TakeLineSearch::Next(std::string_view block, size_t from,
                               const FoldedSearch* text) const {
#if EDGE_HAS_WIDE_VECTORS
  if (width_ == edge::VectorWidth::k32) return wide::NextInBlock(block, from, text);
#endif
  return narrow::NextInBlock(block, from, text);
}

}  // namespace airtally
