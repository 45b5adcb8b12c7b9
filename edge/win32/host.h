// Win32 backend only: the host boundary shared by its files.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "edge/code_pages.h"
#include "edge/platform.h"

namespace edge::win32 {

// Older consoles take reads and writes of a limited size.
inline constexpr size_t kConsoleChunk = 16 * 1024;

inline HANDLE AsHandle(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
inline intptr_t FromHandle(HANDLE handle) { return reinterpret_cast<intptr_t>(handle); }

// The error of the call that just failed; never kOk, so that a failure whose
// code the system did not set is still a failure (ERROR_GEN_FAILURE then).
inline OsError LastError() {
  const DWORD error = GetLastError();
  return error == ERROR_SUCCESS ? kErrorGenFailure : error;
}

// The programs' Windows-1251 text in the form the wide functions take. Only
// wide functions are called, so the system's ANSI code page, which follows
// its language setting, never reads or writes the programs' text.
static_assert(sizeof(wchar_t) == sizeof(char16_t));
inline std::wstring Wide(std::string_view cp1251) {
  const std::u16string wide = Cp1251ToUtf16(cp1251);
  return std::wstring(wide.begin(), wide.end());
}

// A wide function's text in Windows-1251; a character 1251 lacks becomes '?'.
inline std::string Narrow(std::wstring_view wide) {
  return Utf16ToCp1251(std::u16string(wide.begin(), wide.end()));
}

// Shows `bytes` on the console `console` as text in `code_page`
// (ConsoleGlyph), whatever the console's own code page; all or fails.
OsError WriteToConsole(HANDLE console, std::string_view bytes, CodePage code_page);

}  // namespace edge::win32
