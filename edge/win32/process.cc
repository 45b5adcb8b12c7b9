// Win32 backend only: the program's arguments, its own file, starting other
// programs and ending the process.
#include <string>

#include "edge/command_line.h"
#include "edge/path_rules.h"
#include "edge/platform.h"
#include "edge/win32/host.h"

namespace edge {
namespace {

std::string OwnExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A result that fills the buffer may have been cut short.
    if (length < path.size()) {
      path.resize(length);
      return win32::Narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

// Windows keeps the command line and the module's file for the process; the
// standard streams need nothing.
ProcessStart InitProcess(int, char**) {
  std::vector<std::string> arguments = SplitCommandLine(win32::Narrow(GetCommandLineW()));
  // The first word is the program as typed; the programs see their full path.
  const std::string own_path = OwnExecutablePath();
  if (arguments.empty()) {
    arguments.push_back(own_path);
  } else {
    arguments[0] = own_path;
  }
  return {kOk, arguments};
}

OsError ProbeReadWrite(std::string_view name, bool* opened) {
  *opened = false;
  if (RefusedForOpen(name) != kOk) return kOk;
  const HANDLE file = CreateFileW(win32::Wide(name).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  *opened = file != INVALID_HANDLE_VALUE;
  if (!*opened) return kOk;
  return CloseHandle(file) ? kOk : win32::LastError();
}

bool StartDetached(std::string_view program, std::string_view arguments) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  // CreateProcessW may write into the command line: it gets its own copy.
  std::wstring command_line = win32::Wide(program);
  command_line.append(win32::Wide(arguments));
  const bool started =
      CreateProcessW(nullptr, command_line.data(), nullptr, nullptr,
                     /*bInheritHandles=*/FALSE, CREATE_NEW_PROCESS_GROUP | NORMAL_PRIORITY_CLASS,
                     nullptr, nullptr, &startup, &process) != 0;
  // Closed in every case: after a failed start both are null, and closing
  // null does nothing. The process is not waited for.
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return started;
}

void ExitProcess(int code) { ::ExitProcess(static_cast<UINT>(code)); }

}  // namespace edge
