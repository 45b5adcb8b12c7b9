// Byte lanes of 16 bytes, which every x86-64 processor has: for the short
// scans that need no width chosen at run time.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace edge::narrow_lanes {
#define EDGE_LANES 16
#include "edge/byte_lanes.h"
#undef EDGE_LANES
}  // namespace edge::narrow_lanes
