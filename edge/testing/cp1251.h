// Tests only: test texts are written in UTF-8 and handed over in Windows-1251.
#pragma once

#include <string>
#include <string_view>

namespace edge::test_support {

// `utf8` in Windows-1251. Aborts when it is not UTF-8 or holds a character
// that Windows-1251 has no byte for: a test text must say what it means.
std::string Cp1251(std::string_view utf8);

}  // namespace edge::test_support
