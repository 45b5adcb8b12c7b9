// POSIX backend only: the process's start-up (arguments, own file, standard
// streams), starting other programs and ending the process.
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "edge/code_pages.h"
#include "edge/command_line.h"
#include "edge/platform.h"
#include "edge/posix/host.h"

extern char** environ;

namespace edge {
namespace {

// The folder of this program's own file in host form, with its last slash,
// as InitProcess found it: the program search looks there first. Empty
// before InitProcess (in tests).
std::string& OwnFolder() {
  static std::string folder;
  return folder;
}

// The host path of the program's own file: the link /proc keeps, and where
// /proc is missing, the path the program was started by, which the system
// keeps for the process (argv[0] is whatever the starter chose), made
// absolute against the current folder, still the one it was started in.
// Fails when neither names the file, as when it was started from an open
// handle of a file no path names any more.
OsError FindOwnFile(std::string* host_path) {
  std::string link(PATH_MAX, '\0');
  const ssize_t length = readlink("/proc/self/exe", link.data(), link.size());
  if (length > 0 && static_cast<size_t>(length) < link.size()) {
    link.resize(static_cast<size_t>(length));
    *host_path = std::move(link);
    return kOk;
  }
  const auto* started_by = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  if (started_by == nullptr) return kErrorFileNotFound;
  const std::unique_ptr<char, decltype(&free)> resolved(realpath(started_by, nullptr), &free);
  if (!resolved) return posix::WindowsError(errno, started_by);
  *host_path = resolved.get();
  return kOk;
}

}  // namespace

ProcessStart InitProcess(int argc, char** argv) {
  posix::PrepareStandardStreams();
  ProcessStart start;
  std::string own_file;
  start.error = FindOwnFile(&own_file);
  if (start.error == kOk) {
    OwnFolder() = own_file.substr(0, own_file.rfind('/') + 1);
    start.arguments.push_back(posix::WindowsPath(own_file));
  } else {
    start.arguments.push_back(argc > 0 ? posix::WindowsPath(argv[0]) : std::string());
  }
  for (int i = 1; i < argc; ++i) {
    // Windows cannot pass an empty argument.
    if (argv[i][0] != '\0') start.arguments.push_back(posix::WindowsText(argv[i]));
  }
  return start;
}

OsError ProbeReadWrite(std::string_view name, bool* opened) {
  *opened = false;
  std::string host;
  if (posix::CheckedHostPath(name, &host) != kOk) return kOk;
  // A folder does not open for writing, as on Windows.
  const int fd = open(host.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return kOk;
  *opened = true;
  return close(fd) == 0 ? kOk : posix::WindowsError(errno);
}

namespace {

bool IsFile(const std::string& host_path) {
  struct stat info;
  return stat(host_path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The file Windows starts for `program`, the first word of a command line:
// a name with a folder as it stands; a bare name from the folder of this
// program's own file, then the current folder, then each folder of PATH
// (there are no system folders here). Empty when none holds it.
std::string FindProgram(std::string_view program) {
  const std::string name = posix::HostPath(program);
  if (name.find('/') != std::string::npos) return IsFile(name) ? name : std::string();
  // The current folder is the empty prefix: the bare name.
  std::vector<std::string> folders{OwnFolder(), ""};
  const char* path = getenv("PATH");
  for (std::string_view rest = path ? path : ""; !rest.empty();) {
    const size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    if (!folder.empty()) folders.push_back(std::string(folder) + "/");
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  for (const std::string& folder : folders) {
    if (IsFile(folder + name)) return folder + name;
  }
  return {};
}

}  // namespace

bool StartDetached(std::string_view program, std::string_view arguments) {
  const std::string found = FindProgram(program);
  if (found.empty()) return false;
  // The started program gets its arguments as Windows would split its
  // command line, in the host's text form.
  std::vector<std::string> words = SplitCommandLine(std::string(program).append(arguments));
  for (std::string& word : words) word = Cp1251ToUtf8(word);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_init(&actions);
  // A process group of its own, and SIGPIPE back to its default: this
  // process ignores it, and an ignored signal would be inherited.
  sigset_t default_signals;
  sigemptyset(&default_signals);
  sigaddset(&default_signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &default_signals);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
  // No handle is inherited: beyond the standard three, not even one this
  // process got from its own parent.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  pid_t child = 0;
  const int error = posix_spawn(&child, found.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // Not waited for: this process ends right after, and the orphan is then
  // reaped by the system.
  return error == 0;
}

void ExitProcess(int code) { std::exit(code); }

}  // namespace edge
