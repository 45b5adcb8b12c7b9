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

// The Russian letters of code page 866: А-п, р-я, Ё and ё.
bool IsCp866Letter(unsigned char byte) { return byte <= 0xAF || (byte >= 0xE0 && byte <= 0xF1); }

// True when every byte above ASCII is a Russian letter in code page 866.
bool ReadsAsCp866Russian(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 || IsCp866Letter(byte);
  });
}

// A text of 866 letters and ASCII in Windows-1251, whose Russian letters
// lie in one run (А-я from 0xC0) with Ё and ё apart.
std::string Cp866LettersToCp1251(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) continue;
    if (byte == 0xF0) {
      c = '\xA8';
    } else if (byte == 0xF1) {
      c = '\xB8';
    } else if (byte >= 0xE0) {
      c = static_cast<char>(byte - 0xE0 + 0xF0);  // р-я
    } else {
      c = static_cast<char>(byte - 0x80 + 0xC0);  // А-п
    }
  }
  return out;
}

// A Windows-1251 text in `code`.
std::string FromCp1251(std::string_view text, PathCode code) {
  return code == PathCode::kCp1251 ? std::string(text) : Cp1251ToUtf8(text);
}

// A UTF-8 text in `code`.
std::string FromUtf8(std::string_view text, PathCode code) {
  std::string cp1251;
  if (code == PathCode::kUtf8 || !Utf8ToCp1251(text, &cp1251)) return std::string(text);
  return cp1251;
}

}  // namespace

std::string CleanListLine(std::string_view line) {
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  std::string clean;
  clean.reserve(line.size());
  for (char c : line) {
    if (c != '"') clean.push_back(c);
  }
  return clean;
}

std::string ListedName(std::string_view line, ListCoding coding, PathCode code,
                       const NamesExistingFile& exists) {
  if (coding == ListCoding::kDecodedUtf16 || IsAscii(line)) return FromUtf8(line, code);
  const bool utf8 = IsUtf8(line);
  const bool russian_in_866 = ReadsAsCp866Russian(line);
  if (!utf8 && !russian_in_866) return FromCp1251(line, code);
  std::string first = utf8 ? FromUtf8(line, code) : FromCp1251(line, code);
  if (exists(first)) return first;
  if (utf8) {
    std::string cp1251 = FromCp1251(line, code);
    if (exists(cp1251)) return cp1251;
  }
  if (russian_in_866) {
    std::string cp866 = FromCp1251(Cp866LettersToCp1251(line), code);
    if (exists(cp866)) return cp866;
  }
  return first;
}

}  // namespace edge
