// Tests only: a pipe that holds some bytes, read as a file is.
#pragma once

#include <string_view>

#include "edge/platform.h"

namespace edge::test_support {

// The read end of a pipe that holds `bytes` (a few, which fit its buffer) and
// whose write end is closed. Aborts when no pipe can be made.
File PipeHolding(std::string_view bytes);

}  // namespace edge::test_support
