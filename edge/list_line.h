// The rules for a line of a list file: the marks operators' tools leave on
// it, and the code page its bytes are read in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "edge/line_reader.h"
#include "edge/platform.h"

namespace edge {

// `line` without a UTF-8 byte-order mark at its start, which Notepad writes
// at the start of a file saved as "UTF-8 with BOM". Pure.
std::string_view WithoutByteOrderMark(std::string_view line);

// `line` of a list file without the marks operators' tools leave: a UTF-8
// byte-order mark at its start (`copy a.txt+b.txt` carries one into the
// middle of a list), and every double quote, which Explorer's "Copy as path"
// puts around each path. No Windows path can hold a double quote. Pure.
std::string CleanListLine(std::string_view line);

// How a list's lines arrive: as the bytes the list was saved in, or as
// UTF-8 that the reader decoded from a UTF-16 list.
enum class ListCoding { kSavedBytes, kDecodedUtf16 };

// How the lines of `list` arrive.
inline ListCoding ListCodingOf(const LineReader& list) {
  return list.decodes_utf16() ? ListCoding::kDecodedUtf16 : ListCoding::kSavedBytes;
}

// Whether a name, in the code the program names files in, names an
// existing file: a stand-in for FileExists, in tests.
using NamesExistingFile = std::function<bool(std::string_view name)>;

// The name a cleaned list line stands for, in `code`. A line of saved bytes
// can be read in up to three ways, tried in this order: as UTF-8 when it is
// valid UTF-8 (Notepad's "UTF-8"), as Windows-1251 (Notepad's "ANSI"), and
// as code page 866 (`dir /b > list.txt` on a Russian Windows). The first
// reading that names an existing file wins; when none does, the first
// reading stands. A line with one reading (ASCII only, a decoded UTF-16
// line) costs no look-up. A character the code lacks becomes '?', which
// names no file. FileExists tells which names exist, or `exists` in tests.
std::string ListedName(std::string_view line, ListCoding coding, PathCode code,
                       const NamesExistingFile& exists = {});

}  // namespace edge
