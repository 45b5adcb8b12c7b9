// Tests only: the scan's rules as plainly as they can be said, a byte or a
// std::string_view::find at a time over the literal marks and markers, to
// check the fast code against. Nothing here calls the code under test: a
// reference that shares it could not see its faults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "airtally/take_line.h"

namespace airtally::test_support {

// The marks of a take line and the folder markers, Windows-1251.
inline constexpr std::string_view kPlainTakeMark = "Script take:";
inline constexpr std::string_view kPlainMovieMark = " movie ";
// "\_диктор\"
inline constexpr std::string_view kPlainAnnouncer = "\\_\xE4\xE8\xEA\xF2\xEE\xF0\\";
// "\Над Программой "
inline constexpr std::string_view kPlainProgramme =
    "\\\xCD\xE0\xE4 \xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xEE\xE9 ";
// "\Велнор КЕТ - Титры "
inline constexpr std::string_view kPlainCredits =
    "\\\xC2\xE5\xEB\xED\xEE\xF0 \xCA\xC5\xD2 - \xD2\xE8\xF2\xF0\xFB ";
// "\_РЕКЛАМА\"
inline constexpr std::string_view kPlainAdvertising = "\\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\";

// Windows-1251 to small code page 866 letters, by the rows of the table:
// А-П less 0x20, Р-Я plus 0x10, а-п less 0x40, р-я less 0x10, Ё and ё to
// 0xF1, every other byte as it is.
char PlainFoldByte(char raw);
std::string PlainFold(std::string_view raw);

// Holds "Script take:" and " movie ", anywhere, in either order.
bool PlainIsTakeLine(std::string_view line);

// The 0-based place of the last character of the rightmost " HH:MM:SS"
// field (a blank, then ':' three and six places on), or nothing.
std::optional<size_t> PlainDuration(std::string_view line);

// The places a take line's map notes, one by one: its backslashes, and the
// blanks of the fields PlainDuration looks for, within its first 128 bytes.
TakeLineMap PlainMap(std::string_view line);

// Where each folder marker first stands in the folded line (npos: nowhere).
struct PlainMarkers {
  bool announcer = false;
  bool block_end = false;  // the programme or the credits marker
  size_t advertising = std::string_view::npos;
};
PlainMarkers PlainFindMarkers(std::string_view line);

// A key from its last backslash on, or the whole key.
std::string_view PlainTail(std::string_view key);

// A duration field of at most two characters by its accepted forms, listed
// one by one: two decimal digits; a blank, "+" or "-" and one decimal
// digit; "$", "x" or "X" and one hex digit; one decimal digit alone.
std::optional<int64_t> PlainFieldValue(std::string_view field);

}  // namespace airtally::test_support
