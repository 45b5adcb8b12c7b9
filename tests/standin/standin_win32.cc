// Tests only (Windows): stands in for virtualdub.exe. Appends to the file
// "standin-record.txt" in its current folder what it was started with, then
// closes its standard handles and, while a file "standin-hold" exists there,
// waits for it to go away, at most 30 seconds, before it records that it
// finished.
//
// Windows keeps no process group id that a process can read. What a new
// group leaves behind is Ctrl+C being ignored: the system records it in the
// process parameters' console flags (bit 0), which is what "new_group" shows.
//
// The record is code page 1251 text whatever the system's language: what it
// was started with is read through the wide functions and converted with the
// system's own 1251 table, a character 1251 lacks as '?'.
#include <windows.h>
#include <winternl.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

bool InNewProcessGroup() {
  PROCESS_BASIC_INFORMATION basic = {};
  if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic,
                                nullptr) != 0) {
    return false;
  }
  const RTL_USER_PROCESS_PARAMETERS* parameters = basic.PebBaseAddress->ProcessParameters;
  // After the console handle comes the ULONG ConsoleFlags.
  ULONG console_flags = 0;
  memcpy(&console_flags, &parameters->Reserved2[1], sizeof console_flags);
  return (console_flags & 1) != 0;
}

bool Exists(const wchar_t* name) { return GetFileAttributesW(name) != INVALID_FILE_ATTRIBUTES; }

std::string Cp1251(const std::wstring& wide) {
  std::string text(wide.size(), '\0');
  const int length =
      WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                          text.data(), static_cast<int>(text.size()), "?", nullptr);
  text.resize(length);
  return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring record = L"argv: ";
  for (int i = 0; i < argc; ++i) record += std::wstring(i ? L"|" : L"") + argv[i];
  record += std::wstring(L"\ncommand_line: ") + GetCommandLineW();
  wchar_t text[MAX_PATH] = L"";
  GetCurrentDirectoryW(MAX_PATH, text);
  record += std::wstring(L"\ncwd: ") + text;
  GetModuleFileNameW(nullptr, text, MAX_PATH);
  record += std::wstring(L"\nown: ") + text;
  record += std::wstring(L"\nnew_group: ") + (InNewProcessGroup() ? L"yes" : L"no");
  const DWORD tag_length = GetEnvironmentVariableW(L"STANDIN_TAG", text, MAX_PATH);
  record += std::wstring(L"\ntag: ") + (tag_length < MAX_PATH ? text : L"");
  record += L"\n";
  std::ofstream("standin-record.txt", std::ios::app | std::ios::binary)
      << Cp1251(record) << std::flush;
  for (DWORD stream : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    CloseHandle(GetStdHandle(stream));
  }
  for (int waited = 0; waited < 300 && Exists(L"standin-hold"); ++waited) Sleep(100);
  std::ofstream("standin-record.txt", std::ios::app | std::ios::binary) << "finished\n";
  return 0;
}
