// Helpers shared by the fuzz targets: a scratch folder and the failure of a
// check. The reference readers and byte files are the unit tests' own
// (edge/testing).
#pragma once

#include <string>
#include <string_view>

#include "edge/platform.h"
#include "edge/testing/byte_files.h"
#include "edge/testing/reference_lines.h"
#include "edge/testing/temp_dir.h"

namespace fuzz {

using edge::test_support::ReferenceLines;

// A scratch folder that lives until the process ends.
const edge::test_support::TempDir& Scratch();

// A file holding `bytes`, open for reading, in the scratch folder.
inline edge::File OpenBytes(std::string_view bytes) {
  return edge::test_support::OpenBytes(Scratch(), bytes, "input.log");
}

// Reports `what` and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void Fail(std::string_view what);

}  // namespace fuzz

// Fails the input when `condition` does not hold.
#define FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : ::fuzz::Fail(__FILE__ ":" + std::to_string(__LINE__) + ": " #condition))
