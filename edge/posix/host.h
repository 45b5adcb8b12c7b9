// POSIX backend only: the host boundary shared by its files.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "edge/platform.h"

namespace edge::posix {

// A Windows-form path with each backslash a slash, its bytes as they are.
std::string WithSlashes(std::string_view windows_path);

// A Windows-form path in code page 1251 as the host names it: backslashes
// become slashes and the text becomes UTF-8.
std::string HostPath(std::string_view windows_path);

// HostPath of a path the file functions are asked to use, or the error
// Windows gives for it: RefusedForOpen of path_rules.h.
OsError CheckedHostPath(std::string_view windows_path, std::string* host_path);

// Host text (an argument, a path) as the program sees it: UTF-8 to code page
// 1251, where a character without a 1251 form becomes '?', as Windows
// converts. Text that is not UTF-8 keeps its ASCII and has '?' for every
// other byte: taken as it is, it would name another file.
std::string WindowsText(std::string_view host_text);

// WindowsText of a host path, slashes to backslashes.
std::string WindowsPath(std::string_view host_path);

// Makes the standard streams behave as on Windows (see InitProcess): a
// broken pipe an error, a closed stream closed for good. Once, at start-up.
void PrepareStandardStreams();

// The Windows system error code for errno `error` from an operation on
// `host_path` (empty when the operation had no path).
OsError WindowsError(int error, std::string_view host_path = {});

// The result of `call`, a read or a write, made again while a signal
// interrupts it before it has moved a byte.
template <typename Call>
ssize_t RetriedOnSignal(Call call) {
  ssize_t result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

}  // namespace edge::posix
