// Tests only: the reader's text rules one byte at a time, as plainly as they
// can be said, to check the fast readers against.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace edge::test_support {

// Every CR dropped, lines split at LF, a line cut at its first 0x1A, and the
// input ended by a 0x1A at the start of a line.
std::vector<std::string> ReferenceLines(std::string_view bytes);

}  // namespace edge::test_support
