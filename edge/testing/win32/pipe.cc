// Tests only, Windows: the pipe made with CreatePipe.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>

#include "edge/testing/pipe.h"

namespace edge::test_support {

File PipeHolding(std::string_view bytes) {
  HANDLE read_end = nullptr, write_end = nullptr;
  DWORD written = 0;
  if (!CreatePipe(&read_end, &write_end, nullptr, 0) ||
      !WriteFile(write_end, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size()) {
    std::abort();
  }
  CloseHandle(write_end);
  return File(reinterpret_cast<intptr_t>(read_end), /*owned=*/true, /*is_console=*/false);
}

}  // namespace edge::test_support
