// Tests only: random text from pieces.
#include "airtally/testing/random_text.h"

namespace airtally::test_support {

std::string RandomText(std::mt19937& random, const TextRecipe& recipe) {
  std::string text;
  // The step count is drawn below most_steps, so it can be zero and the text empty; most_steps and
  // run_one_in are divisors and must be positive.
  for (int i = random() % recipe.most_steps; i > 0; --i) {
    if (random() % recipe.run_one_in == 0) {
      // A run can be zero bytes long.
      text.append(random() % recipe.longest_run,
                  recipe.run_bytes[random() % recipe.run_bytes.size()]);
    } else {
      text += recipe.pieces[random() % recipe.pieces.size()];
    }
  }
  return text;
}

}  // namespace airtally::test_support
