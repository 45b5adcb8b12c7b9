// Cleaning a line of a list file, and choosing how its bytes are read.
#include "edge/list_line.h"

#include <algorithm>

#include "edge/code_pages.h"

namespace edge {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A Windows-1251 text in `code`.
std::string FromCp1251(std::string_view text, PathCode code) {
  return code == PathCode::kCp1251 ? std::string(text) : Cp1251ToUtf8(text);
}

// A code page 866 text in `code`: straight to UTF-8, so that every 866
// character stays; '?' for what 1251 lacks.
std::string FromCp866(std::string_view text, PathCode code) {
  return code == PathCode::kCp1251 ? Cp866ToCp1251(text) : Cp866ToUtf8(text);
}

// A UTF-8 text in `code`.
std::string FromUtf8(std::string_view text, PathCode code) {
  std::string cp1251;
  if (code == PathCode::kUtf8 || !Utf8ToCp1251(text, &cp1251)) return std::string(text);
  return cp1251;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view line) {
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  return line;
}

std::string CleanListLine(std::string_view line) {
  line = WithoutByteOrderMark(line);
  std::string clean;
  clean.reserve(line.size());
  for (char c : line) {
    if (c != '"') clean.push_back(c);
  }
  return clean;
}

std::string ListedName(std::string_view line, ListCoding coding, PathCode code,
                       const NamesExistingFile& names_existing_file) {
  if (coding == ListCoding::kDecodedUtf16 || IsAscii(line)) return FromUtf8(line, code);
  const auto exists = [&](std::string_view name) {
    return names_existing_file ? names_existing_file(name) : FileExists(name, code);
  };
  const bool utf8 = IsUtf8(line);
  std::string first = utf8 ? FromUtf8(line, code) : FromCp1251(line, code);
  if (exists(first)) return first;
  if (utf8) {
    std::string cp1251 = FromCp1251(line, code);
    if (exists(cp1251)) return cp1251;
  }
  std::string cp866 = FromCp866(line, code);
  if (exists(cp866)) return cp866;
  return first;
}

}  // namespace edge
