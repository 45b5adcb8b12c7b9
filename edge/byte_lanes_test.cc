// The scans of edge/byte_lanes.h, in each width, against a plain search, on
// bytes that end right before a page that cannot be read.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "edge/narrow_lanes.h"
#include "edge/testing/guarded_bytes.h"
#include "edge/vector_width.h"

namespace edge {
namespace {

// The place of `byte` in [floor, end) of `text` that a scan finds, each
// width: the last one backward, the first one forward (npos for none).
struct Scans {
  size_t (*last_of)(std::string_view text, size_t floor, size_t end, char byte);
  size_t (*first_of)(std::string_view text, size_t floor, size_t end, char byte);
};

#define EDGE_SCANS_OF_THIS_WIDTH                                                            \
  size_t LastOf(std::string_view text, size_t floor, size_t end, char byte) {               \
    return ScanBackward(text.data(), floor, end, text.size(), ByteTest{EqualTo(byte)});     \
  }                                                                                         \
  size_t FirstOf(std::string_view text, size_t floor, size_t end, char byte) {              \
    const size_t found = ScanForward(text.data(), floor, end, text.size(),                  \
                                     ByteTest{EqualTo(byte)}, [](size_t) { return true; }); \
    return found == end ? std::string_view::npos : found;                                   \
  }

namespace narrow {
using namespace narrow_lanes;
EDGE_SCANS_OF_THIS_WIDTH
}  // namespace narrow

#if EDGE_HAS_WIDE_VECTORS
EDGE_WIDE_VECTORS_BEGIN
namespace wide_lanes {
#define EDGE_LANES 32
#include "edge/byte_lanes.h"
#undef EDGE_LANES
EDGE_SCANS_OF_THIS_WIDTH
}  // namespace wide_lanes
EDGE_WIDE_VECTORS_END
#endif

std::vector<Scans> Widths() {
  std::vector<Scans> widths = {{narrow::LastOf, narrow::FirstOf}};
#if EDGE_HAS_WIDE_VECTORS
  if (BestVectorWidth() == VectorWidth::k32) {
    widths.push_back({wide_lanes::LastOf, wide_lanes::FirstOf});
  }
#endif
  return widths;
}

// Every byte value in turn is looked for, in bytes drawn from all 256
// values with it planted at a few places, for every stretch [floor, end)
// of texts up to three wide vectors long, which end at the guard page.
TEST(ByteLanesTest, ScansFindTheByteAsAPlainSearchDoes) {
  std::mt19937 random(36);
  test_support::GuardedBytes guarded(128);
  for (const Scans& scans : Widths()) {
    for (int round = 0; round < 2 * 256; ++round) {
      const char byte = static_cast<char>(round % 256);
      std::string bytes(random() % 97, '\0');
      for (char& b : bytes) b = static_cast<char>(random() % 256);
      for (int planted = 0; planted < 3 && !bytes.empty(); ++planted) {
        bytes[random() % bytes.size()] = byte;
      }
      const std::string_view text = guarded.Place(bytes);
      SCOPED_TRACE(testing::PrintToString(bytes) + " byte " + std::to_string(round % 256));
      for (size_t end = 0; end <= text.size(); ++end) {
        const size_t plain = text.substr(0, end).rfind(byte);
        for (size_t floor = 0; floor <= end; ++floor) {
          const size_t expected =
              plain != std::string_view::npos && plain >= floor ? plain : std::string_view::npos;
          ASSERT_EQ(expected, scans.last_of(text, floor, end, byte)) << floor << " to " << end;
          const size_t first = text.substr(0, end).find(byte, floor);
          ASSERT_EQ(first, scans.first_of(text, floor, end, byte)) << floor << " to " << end;
        }
      }
    }
  }
}

}  // namespace
}  // namespace edge
