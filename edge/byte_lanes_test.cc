// The byte lanes of both widths against plain loops, on bytes that end right
// before a page that cannot be read: a load past them faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "edge/testing/guarded_bytes.h"
#include "edge/testing/random_bytes.h"
#include "edge/text_rules.h"
#include "edge/vector_width.h"

namespace edge {
namespace {

// The bytes the lanes look for: a pair's bytes, CR, LF, 0x1A and NUL.
constexpr std::string_view kCommon("ab\r\n\x1A\0", 6);

namespace narrow {
#define EDGE_LANES 16
#include "edge/byte_lanes.h"
#include "edge/text_rules_lanes.h"
// The checks over those lanes.
#include "edge/testing/lanes_checks.h"
#undef EDGE_LANES
}  // namespace narrow

#if EDGE_HAS_WIDE_VECTORS
EDGE_WIDE_VECTORS_BEGIN
namespace wide {
#define EDGE_LANES 32
#include "edge/byte_lanes.h"
#include "edge/text_rules_lanes.h"
// The checks over those lanes.
#include "edge/testing/lanes_checks.h"
#undef EDGE_LANES
}  // namespace wide
EDGE_WIDE_VECTORS_END
#endif

bool HasWideVectors() { return BestVectorWidth() == VectorWidth::k32; }

TEST(ByteLanesTest, FindPairAgreesWithFindAtTheEdgeOfReadableMemory) {
  std::mt19937 random(36);
  test_support::GuardedBytes guarded(256);
  for (size_t size = 0; size <= 100; ++size) {
    for (int round = 0; round < 4; ++round) {
      const std::string bytes = test_support::RandomBytes(random, size, kCommon);
      // A pattern from the text itself, of one to thirteen bytes, or one
      // that it may not hold.
      const size_t length = 1 + random() % 13;
      const size_t at = size > length ? random() % (size - length) : 0;
      const std::string pattern = round % 2 && size >= length
                                      ? bytes.substr(at, length)
                                      : test_support::RandomBytes(random, length, kCommon);
      const std::string_view text = guarded.Place(bytes);
      SCOPED_TRACE(testing::PrintToString(bytes) + " " + testing::PrintToString(pattern));
      narrow::ExpectPairsFound(text, pattern);
#if EDGE_HAS_WIDE_VECTORS
      if (HasWideVectors()) wide::ExpectPairsFound(text, pattern);
#endif
    }
  }
}

TEST(ByteLanesTest, RuleByteLanesAgreeWithTheRuleAtTheEdgeOfReadableMemory) {
  std::mt19937 random(37);
  test_support::GuardedBytes guarded(256);
  for (size_t size = 0; size <= 100; ++size) {
    const std::string bytes = test_support::RandomBytes(random, size, kCommon);
    const std::string_view text = guarded.Place(bytes);
    SCOPED_TRACE(testing::PrintToString(bytes));
    narrow::ExpectRuleBytes(text);
#if EDGE_HAS_WIDE_VECTORS
    if (HasWideVectors()) wide::ExpectRuleBytes(text);
#endif
  }
}

// Every byte value in turn is looked for, in bytes drawn from all 256
// values with it planted at a few places, for every stretch of texts up to
// three wide vectors long.
TEST(ByteLanesTest, ScansFindTheByteAsAPlainSearchDoesAtTheEdgeOfReadableMemory) {
  std::mt19937 random(38);
  test_support::GuardedBytes guarded(128);
  for (int round = 0; round < 2 * 256; ++round) {
    const char byte = static_cast<char>(round % 256);
    std::string bytes(random() % 97, '\0');
    for (char& b : bytes) b = static_cast<char>(random() % 256);
    for (int planted = 0; planted < 3 && !bytes.empty(); ++planted) {
      bytes[random() % bytes.size()] = byte;
    }
    const std::string_view text = guarded.Place(bytes);
    SCOPED_TRACE(testing::PrintToString(bytes) + " byte " + std::to_string(round % 256));
    narrow::ExpectScansFind(text, byte);
#if EDGE_HAS_WIDE_VECTORS
    if (HasWideVectors()) wide::ExpectScansFind(text, byte);
#endif
  }
}

}  // namespace
}  // namespace edge
