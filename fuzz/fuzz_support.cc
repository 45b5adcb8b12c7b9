// The scratch folder and failed checks of the fuzz targets.
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

const edge::test_support::TempDir& Scratch() {
  static const edge::test_support::TempDir scratch;
  return scratch;
}

void Fail(std::string_view what) {
  std::fprintf(stderr, "FUZZ CHECK FAILED: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
