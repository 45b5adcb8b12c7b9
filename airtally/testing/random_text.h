// Tests only: random text put together from the pieces that matter to a
// scan, with now and then a long run of one byte.
#pragma once

#include <cstddef>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace airtally::test_support {

struct TextRecipe {
  std::span<const std::string_view> pieces;
  int most_steps;              // fewer steps than this, each a piece or a run
  int run_one_in;              // a step is a run once in this many
  size_t longest_run;          // a run is shorter than this
  std::string_view run_bytes;  // a run repeats one of these
};

std::string RandomText(std::mt19937& random, const TextRecipe& recipe);

}  // namespace airtally::test_support
