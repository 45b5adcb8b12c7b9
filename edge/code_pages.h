// Conversions between the Windows code pages the programs speak (1251 for
// files and arguments, 866 for the console) and the host's Unicode: the UTF-8
// of a POSIX host, the UTF-16 of the Windows wide functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace edge {

// Windows-1251 bytes to UTF-8. Every byte has a form, so this cannot fail;
// the one byte 1251 leaves undefined (0x98) becomes U+0098.
std::string Cp1251ToUtf8(std::string_view text);

// UTF-8 to Windows-1251. A character with no 1251 form becomes '?'. False,
// with `*out` untouched, when `text` is not valid UTF-8.
bool Utf8ToCp1251(std::string_view text, std::string* out);

// Windows-1251 bytes to UTF-16, one unit per byte; like Cp1251ToUtf8, this
// cannot fail.
std::u16string Cp1251ToUtf16(std::string_view text);

// UTF-16 to Windows-1251, one byte per character. A character with no 1251
// form (a surrogate pair, a lone surrogate) becomes '?', never a look-alike:
// no file name may hold '?', so a name that 1251 cannot spell fails to open,
// as it does for a program that knows only 1251 names.
std::string Utf16ToCp1251(std::u16string_view text);

// True when `text` is valid UTF-8: no stray or missing continuation byte, no
// overlong form, surrogate or value past U+10FFFF.
bool IsUtf8(std::string_view text);

// Windows-1251 bytes to code page 866, case kept. The few 1251 characters
// that 866 lacks (typographic quotes and dashes, the euro, the Serbian and
// Macedonian letters, among others) become '?', as a code page conversion
// without a best fit gives them.
std::string Cp1251ToCp866(std::string_view text);
// The same for one byte, for a text made where no memory can be had.
char Cp1251ByteToCp866(char byte);

// Code page 866 bytes to UTF-8; like Cp1251ToUtf8, this cannot fail.
std::string Cp866ToUtf8(std::string_view text);

// Code page 866 bytes to Windows-1251, case kept. The 866 characters that
// 1251 lacks (the box lines and blocks, among others) become '?', which no
// file name holds.
std::string Cp866ToCp1251(std::string_view text);

// The code page of a text the programs write, which a console needs to show
// it right: their own texts and folded lines are in 866, paths and names
// taken from lists, logs and the host in 1251.
enum class CodePage { kCp866, kCp1251 };

// The character a console shows for `byte` of a text in `code_page`. CR, LF
// and TAB keep their control meaning; every other control byte shows as the
// glyph a code page 866 console gives it (0x01 ☺, 0x1B ←, 0x7F ⌂, NUL a
// blank), in either code page, and the one byte 1251 leaves undefined (0x98)
// as '?', so that no text can drive a terminal that understands escape
// sequences.
char32_t ConsoleGlyph(CodePage code_page, unsigned char byte);

// A text in `code_page` to UTF-8, as a console shows it (ConsoleGlyph).
std::string ConsoleUtf8(CodePage code_page, std::string_view text);

// Appends the UTF-8 bytes of `code_point` (at most U+10FFFF) to `out`.
void AppendUtf8(uint32_t code_point, std::string* out);

}  // namespace edge
