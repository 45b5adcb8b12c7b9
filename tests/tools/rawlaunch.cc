// Test tool, Windows only: starts a program with a raw command line, which
// no argument list can express (quotes glued to text, empty "" words).
//
//   rawlaunch PROGRAM COMMAND_LINE_FILE [HELD_FILE]
//
// PROGRAM is started with the bytes of COMMAND_LINE_FILE as its command line
// (code page 1251 whatever the system's language, the first word included),
// inheriting this process's standard handles, current folder and
// environment. With HELD_FILE, that existing file is held open for writing,
// shared for reading only, while the program runs. The exit code is the
// program's; 125 when it could not start.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

namespace {

constexpr UINT kNotStarted = 125;

[[noreturn]] void Fail(const std::wstring& what) {
  const std::wstring text =
      L"rawlaunch: " + what + L" failed, error " + std::to_wstring(GetLastError()) + L"\r\n";
  std::string bytes(text.begin(), text.end());  // the names are ASCII
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
            &written, nullptr);
  ExitProcess(kNotStarted);
}

std::string ReadWholeFile(const wchar_t* path) {
  const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) Fail(std::wstring(L"opening ") + path);
  std::string text;
  char block[4096];
  DWORD got = 0;
  while (ReadFile(file, block, sizeof block, &got, nullptr) && got > 0) text.append(block, got);
  CloseHandle(file);
  return text;
}

// The system's own 1251 table, not the programs' copy of it, so that a
// fault there cannot hide itself.
std::wstring FromCp1251(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  const int length = MultiByteToWideChar(1251, 0, text.data(), static_cast<int>(text.size()),
                                         wide.data(), static_cast<int>(wide.size()));
  if (length == 0 && !text.empty()) Fail(L"reading the command line as code page 1251");
  wide.resize(length);
  return wide;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3 || argc > 4) {
    SetLastError(ERROR_BAD_ARGUMENTS);
    Fail(L"reading the arguments (PROGRAM COMMAND_LINE_FILE [HELD_FILE])");
  }
  std::wstring command_line = FromCp1251(ReadWholeFile(argv[2]));

  HANDLE held = INVALID_HANDLE_VALUE;
  if (argc == 4) {
    held = CreateFileW(argv[3], GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) Fail(std::wstring(L"holding ") + argv[3]);
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  for (HANDLE standard : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
    SetHandleInformation(standard, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  }
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(argv[1], command_line.data(), nullptr, nullptr, /*bInheritHandles=*/TRUE, 0,
                      nullptr, nullptr, &startup, &process)) {
    Fail(std::wstring(L"starting ") + argv[1]);
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exit_code = kNotStarted;
  GetExitCodeProcess(process.hProcess, &exit_code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  return static_cast<int>(exit_code);
}
