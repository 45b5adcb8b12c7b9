// Rules on Windows paths: what the file functions refuse, and the parts of a
// path, the same way on every platform.
#pragma once

#include <string_view>

#include "edge/platform.h"

namespace edge {

// What the file functions of both backends answer for `path` before the
// system is asked, so that both refuse the same paths: kErrorFilenameTooLong
// for kMaxPathBytes or more (the limit of the Windows ANSI file functions);
// kErrorInvalidName for a path holding a NUL byte (the system would take
// only the part before it, and so name another file), a character Windows
// allows in no file name (? * " < > |, a control character, or a colon other
// than a drive letter's: a letter and a colon at the very start, since
// elsewhere Windows would take it for a stream of the file), or a device
// name (IsDeviceName); kOk otherwise. Windows refuses the invalid names
// itself, but a POSIX host, and Wine, would make or open a file of that
// name, and '?' is what a host character without a code page 1251 form
// turns into.
OsError RefusedForOpen(std::string_view path);

// Whether FileExists must answer no without asking the system: `path`, in
// `code`, is one RefusedForOpen refuses (which looks at ASCII bytes only and
// so applies to UTF-8 alike), save the length limit for UTF-8, since that
// limit counts Windows-1251 bytes.
bool RefusedForLookUp(std::string_view path, PathCode code);

// True when the last element of `path` is a name Windows gives a device:
// CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9 (Windows also knows COM¹ to
// LPT³, which Windows-1251 cannot spell) and the console's own CONIN$ and
// CONOUT$, in any case, alone or before an extension, with blanks or dots
// after it ("aux.log", "Com1 .avi", "conin$.log"). Windows would open the
// device itself (a serial port waits for ever, CONIN$ reads what is typed);
// a POSIX host would open an ordinary file. The file functions of both
// refuse them.
bool IsDeviceName(std::string_view path);

// What parts the elements of a path: the backslash alone in the paths the
// logs record, a slash too in a path the system reads.
inline constexpr std::string_view kBackslash = "\\";
inline constexpr std::string_view kAnySeparator = "\\/";

// The last element of `path`: the text after its last byte of `separators`,
// or the whole path when it holds none; empty when the path ends with one.
std::string_view LastPathElement(std::string_view path, std::string_view separators);

// The folder part of a Windows path: the text before its last backslash,
// without that backslash; empty when the path holds none.
std::string_view FolderPart(std::string_view windows_path);

}  // namespace edge
