// Tests only: UTF-8 test texts as Windows-1251 bytes.
#include "edge/testing/cp1251.h"

#include <cstdio>
#include <cstdlib>

#include "edge/code_pages.h"

namespace edge::test_support {

std::string Cp1251(std::string_view utf8) {
  std::string text;
  if (!Utf8ToCp1251(utf8, &text) || Cp1251ToUtf8(text) != utf8) {
    std::fprintf(stderr, "not a Windows-1251 test text: %.*s\n", static_cast<int>(utf8.size()),
                 utf8.data());
    std::abort();
  }
  return text;
}

}  // namespace edge::test_support
