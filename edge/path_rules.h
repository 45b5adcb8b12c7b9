// Rules on Windows paths: what the file functions refuse, and the parts of a
// path, the same way on every platform.
#pragma once

#include <string_view>

#include "edge/platform.h"

namespace edge {

// kErrorFilenameTooLong for kMaxPathBytes or more (the limit of the Windows
// ANSI file functions); kErrorInvalidName for a path holding a NUL byte,
// since the system would take only the part before it and so name another
// file; kOk otherwise.
OsError RefusedPath(std::string_view path);

// The last element of a Windows path: the text after its last backslash, or
// the whole path when it holds none; empty when the path ends with one.
std::string_view LastPathElement(std::string_view windows_path);

// The folder part of a Windows path: the text before its last backslash,
// without that backslash; empty when the path holds none.
std::string_view FolderPart(std::string_view windows_path);

}  // namespace edge
