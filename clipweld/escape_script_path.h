// Makes a path safe to stand between the double quotes of a script string.
#pragma once

#include <string>
#include <string_view>

namespace clipweld {

// `path` with every backslash or slash doubled into two backslashes and every
// letter of the Russian alphabet in UTF-8, capital or small, replaced by the
// escape text of its small form's two bytes ("\xHH\xHH", lowercase hex), so
// the case of a letter is not kept; every other byte, a lone or unmatched
// lead byte included, is copied as it is. Pure; cannot fail.
std::string EscapeScriptPath(std::string_view path);

}  // namespace clipweld
