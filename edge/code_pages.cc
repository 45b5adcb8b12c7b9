// Code page tables and Unicode coding: for the host boundaries of both
// backends, the console's code page and the UTF-8 of VirtualDub's scripts.
#include "edge/code_pages.h"

#include <array>
#include <cstdint>

#include "edge/code_page_tables.h"

namespace edge {
namespace {

// What a code page 866 console shows for the bytes 0x00-0x1F; CR, LF and TAB
// are kept.
constexpr std::array<char16_t, 32> kConsoleControls = {
    u' ', u'☺', u'☻',  u'♥', u'♦', u'♣', u'♠', u'•', u'◘', u'\t', u'\n',
    u'♂', u'♀', u'\r', u'♫', u'☼', u'►', u'◄', u'↕', u'‼', u'¶',  u'§',
    u'▬', u'↨', u'↑',  u'↓', u'→', u'←', u'∟', u'↔', u'▲', u'▼',
};

// The character of `c` in the code page whose upper half is `upper`.
char16_t CodePointOf(char c, const std::array<uint16_t, 128>& upper) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 ? byte : upper[byte - 0x80];
}

// Decodes one UTF-8 sequence at text[*pos]; false for a malformed one.
bool DecodeUtf8(std::string_view text, size_t* pos, uint32_t* code_point) {
  const auto lead = static_cast<unsigned char>(text[*pos]);
  size_t extra = 0;
  uint32_t value = 0;
  uint32_t minimum = 0;
  if (lead < 0x80) {
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, value = lead & 0x07, minimum = 0x10000;
  } else {
    return false;
  }
  if (text.size() - *pos <= extra) return false;
  for (size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[*pos + i]);
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not UTF-8.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  *pos += extra + 1;
  *code_point = value;
  return true;
}

// The byte in the code page whose upper half is `to` of every byte from 0x80
// on in the one whose upper half is `from`, '?' where `to` has none; the
// lower half is ASCII in both.
constexpr std::array<char, 128> Recoding(const std::array<uint16_t, 128>& from,
                                         const std::array<uint16_t, 128>& to) {
  std::array<char, 128> table{};
  for (size_t i = 0; i < table.size(); ++i) {
    table[i] = '?';
    for (size_t j = 0; j < to.size(); ++j) {
      if (to[j] == from[i]) table[i] = static_cast<char>(0x80 + j);
    }
  }
  return table;
}

constexpr std::array<char, 128> kCp1251ToCp866 = Recoding(kCp1251Upper, kCp866Upper);
constexpr std::array<char, 128> kCp866ToCp1251 = Recoding(kCp866Upper, kCp1251Upper);

// `byte` by `table` from 0x80 on; ASCII stays.
char RecodedByte(char byte, const std::array<char, 128>& table) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= 0x80 ? table[value - 0x80] : byte;
}

// `text` with each byte recoded by `table`.
std::string Recode(std::string_view text, const std::array<char, 128>& table) {
  std::string out(text);
  for (char& c : out) c = RecodedByte(c, table);
  return out;
}

char ToCp1251(uint32_t code_point) {
  if (code_point < 0x80) return static_cast<char>(code_point);
  for (size_t i = 0; i < kCp1251Upper.size(); ++i) {
    if (kCp1251Upper[i] == code_point) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(CodePointOf(c, kCp1251Upper), &out);
  return out;
}

std::string Cp866ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(CodePointOf(c, kCp866Upper), &out);
  return out;
}

std::u16string Cp1251ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) out.push_back(CodePointOf(c, kCp1251Upper));
  return out;
}

std::string Utf16ToCp1251(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A surrogate pair is one character, and none that 1251 holds.
    if (text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      ++i;
    }
    out.push_back(ToCp1251(text[i]));
  }
  return out;
}

char32_t ConsoleGlyph(CodePage code_page, unsigned char byte) {
  if (byte < kConsoleControls.size()) return kConsoleControls[byte];
  if (byte == 0x7F) return U'⌂';
  if (code_page == CodePage::kCp866) return CodePointOf(static_cast<char>(byte), kCp866Upper);
  // U+0098 is a terminal control (start of string), no character.
  if (byte == 0x98) return U'?';
  return CodePointOf(static_cast<char>(byte), kCp1251Upper);
}

std::string ConsoleUtf8(CodePage code_page, std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(ConsoleGlyph(code_page, static_cast<unsigned char>(c)), &out);
  return out;
}

bool Utf8ToCp1251(std::string_view text, std::string* out) {
  std::string result;
  result.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    uint32_t code_point = 0;
    if (!DecodeUtf8(text, &pos, &code_point)) return false;
    result.push_back(ToCp1251(code_point));
  }
  *out = std::move(result);
  return true;
}

bool IsUtf8(std::string_view text) {
  uint32_t code_point = 0;
  for (size_t pos = 0; pos < text.size();) {
    if (!DecodeUtf8(text, &pos, &code_point)) return false;
  }
  return true;
}

std::string Cp1251ToCp866(std::string_view text) { return Recode(text, kCp1251ToCp866); }

std::string Cp866ToCp1251(std::string_view text) { return Recode(text, kCp866ToCp1251); }

char Cp1251ByteToCp866(char byte) { return RecodedByte(byte, kCp1251ToCp866); }

void AppendUtf8(uint32_t code_point, std::string* out) {
  if (code_point < 0x80) {
    out->push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    out->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    out->push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (code_point >> 18)));
    out->push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

}  // namespace edge
