// Win32 backend only: the standard streams, text on a console and the
// console text attribute.
#include <algorithm>
#include <string>

#include "edge/code_pages.h"
#include "edge/platform.h"
#include "edge/win32/host.h"

namespace edge {

// The wide output shows the bytes as their code page means them, also on a
// console set to another code page, and shows control bytes as glyphs
// instead of obeying them.
OsError win32::WriteToConsole(HANDLE console, std::string_view bytes, CodePage code_page) {
  std::wstring text;
  while (!bytes.empty()) {
    text.clear();
    for (char c : bytes.substr(0, win32::kConsoleChunk)) {
      text.push_back(static_cast<wchar_t>(ConsoleGlyph(code_page, static_cast<unsigned char>(c))));
    }
    DWORD put = 0;
    if (!WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &put, nullptr)) {
      return LastError();
    }
    // One character per byte; a write that takes nothing would never end.
    if (put == 0) return kErrorDiskFull;
    bytes.remove_prefix(std::min<size_t>(put, bytes.size()));
  }
  return kOk;
}

File OpenStandardStream(StandardStream stream) {
  const DWORD which = stream == StandardStream::kInput    ? STD_INPUT_HANDLE
                      : stream == StandardStream::kOutput ? STD_OUTPUT_HANDLE
                                                          : STD_ERROR_HANDLE;
  const HANDLE handle = GetStdHandle(which);
  // Only a real console has a console mode; a pipe, a file or the NUL
  // device that stands in for one has none.
  DWORD mode = 0;
  const bool is_console = GetConsoleMode(handle, &mode) != 0;
  return File(win32::FromHandle(handle), /*owned=*/false, is_console);
}

// Neither result is tested: on a handle that is no console both calls fail
// and change nothing, and the line is written like any other.
uint16_t SetConsoleAttribute(File& console, uint16_t attribute) {
  const HANDLE handle = win32::AsHandle(console.handle());
  CONSOLE_SCREEN_BUFFER_INFO info = {};
  GetConsoleScreenBufferInfo(handle, &info);
  SetConsoleTextAttribute(handle, attribute);
  return info.wAttributes;
}

void RestoreConsoleAttribute(File& console, uint16_t saved) {
  SetConsoleTextAttribute(win32::AsHandle(console.handle()), saved);
}

}  // namespace edge
