// The one seam between the programs and the operating system. Everything the
// programs ask of the host goes through the functions declared here; one
// backend per platform (edge/posix, edge/win32) implements them. No system
// header is included here.
//
// The programs see a Windows host: paths and arguments are Windows-1251 byte
// strings in Windows form (backslash separators), console text is code page
// 866 bytes unless a write says 1251, and failures are Windows system error
// codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "edge/code_pages.h"

namespace edge {

// A Windows system error code; kOk means success.
using OsError = uint32_t;
inline constexpr OsError kOk = 0;
inline constexpr OsError kErrorFileNotFound = 2;
inline constexpr OsError kErrorPathNotFound = 3;
inline constexpr OsError kErrorTooManyOpenFiles = 4;
inline constexpr OsError kErrorAccessDenied = 5;
inline constexpr OsError kErrorInvalidHandle = 6;
inline constexpr OsError kErrorNotReady = 21;  // a drive without its medium
inline constexpr OsError kErrorReadFault = 30;
inline constexpr OsError kErrorGenFailure = 31;  // a failure the system gave no code of its own
inline constexpr OsError kErrorSharingViolation = 32;
inline constexpr OsError kErrorDiskFull = 112;
inline constexpr OsError kErrorInvalidName = 123;
inline constexpr OsError kErrorSeekOnDevice = 132;  // a pipe or a device has no offsets
inline constexpr OsError kErrorFilenameTooLong = 206;
inline constexpr OsError kErrorNoData = 232;  // the reader of a pipe has gone

// The file functions refuse paths of this many bytes or more, the limit of
// the Windows ANSI file functions, the same way on every platform.
inline constexpr size_t kMaxPathBytes = 260;

// An owned handle of an open file or standard stream. Closing it is the
// caller's job through CloseFile, so that a failure there can be reported;
// the destructor only releases what was left open on an error path.
class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool is_open() const { return handle_ != kNoHandle; }
  // True when the handle is an interactive console (a terminal on POSIX).
  bool is_console() const { return is_console_; }

  // For the backends only.
  static constexpr intptr_t kNoHandle = -1;
  File(intptr_t handle, bool owned, bool is_console)
      : handle_(handle), owned_(owned), is_console_(is_console) {}
  intptr_t handle() const { return handle_; }
  bool owned() const { return owned_; }
  void Release() { handle_ = kNoHandle; }

 private:
  intptr_t handle_ = kNoHandle;
  bool owned_ = false;  // standard streams are borrowed, never closed
  bool is_console_ = false;
};

enum class StandardStream { kInput, kOutput, kError };

// A borrowed handle of a standard stream; closing it does nothing.
File OpenStandardStream(StandardStream stream);

// Opens an existing file for reading only, shared for reading (another
// process may read it, not write it). An empty path gives standard input.
// Fails with RefusedForOpen's error (path_rules.h) for a path it refuses:
// one too long, or a name that names no file. Fails with kErrorAccessDenied
// for a folder.
OsError OpenForReading(std::string_view path, File* file);

// The code of a path given to FileExists: Windows-1251, the code of every
// other path here, or UTF-8, the code VirtualDub's script names files in.
enum class PathCode { kCp1251, kUtf8 };

// Whether `path` names an existing file (not a folder), found without
// opening it. A path the file functions refuse (path_rules.h; device names
// among them) names none.
bool FileExists(std::string_view path, PathCode code);

// Creates a file for writing, replacing an existing one; other processes may
// read it while it is open. Fails like OpenForReading for refused paths.
OsError CreateForWriting(std::string_view path, File* file);

// Reads up to `capacity` bytes; `*count` is 0 at the end of the input.
OsError ReadFromFile(File& file, char* buffer, size_t capacity, size_t* count);

// Reads up to `capacity` bytes at `offset` bytes from the start of a file;
// `*count` is 0 at the end of the file. The read position that ReadFromFile
// goes on from is where it was before. Fails with kErrorSeekOnDevice on a
// pipe, a console or a device, which have no offsets.
OsError ReadFromFileAt(File& file, uint64_t offset, char* buffer, size_t capacity, size_t* count);

// Writes all bytes or fails. A console (a terminal on POSIX) shows them as
// text in `code_page` (ConsoleGlyph in code_pages.h), whatever its own code
// page; a file or a pipe gets the bytes as they are.
OsError WriteToFile(File& file, std::string_view bytes, CodePage code_page = CodePage::kCp866);

// `windows_path` as the host writes a path for a person to read: unchanged
// on Windows; on POSIX with a slash for each backslash, as the file
// functions name the path to the host, still in code page 1251.
std::string ShownPath(std::string_view windows_path);

// Closes an owned handle; a borrowed one is only forgotten.
OsError CloseFile(File& file);

// What a program was started with, as InitProcess found it.
struct ProcessStart {
  // kOk, or why the program's own file could not be found; the program then
  // ends with its report before anything else, since whatever it would
  // place beside its own file would land in a folder it guessed.
  OsError error = kOk;
  // The arguments split as Windows splits a command line, never empty.
  // Element 0 is the full path of the program's own file; when `error` is
  // set, the program as it was started, good for naming it in a report only.
  std::vector<std::string> arguments;
};

// The process's start-up, called once as the first thing in main with main's
// own arguments: the POSIX backend takes the arguments from there and finds
// its own file without /proc where it must; Windows reads its command line
// and ignores them. It also gives the standard streams the behaviour they
// have on Windows: a write to a pipe whose reader has gone fails with
// kErrorNoData instead of ending the process, and a standard stream that the
// parent left closed stays unusable (kErrorInvalidHandle) instead of lending
// its number to a file opened later.
ProcessStart InitProcess(int argc, char** argv);

// The current user's Desktop folder as the host records it, unchanged.
// kText: `*folder` holds the recorded text, empty when nothing is recorded.
// kWrongType: the record has a type that is not text; `*folder` is empty.
enum class DesktopLookup { kText, kWrongType };
DesktopLookup DesktopFolder(std::string* folder);

// Shows text written to `console` afterwards in the Windows console text
// attribute `attribute` and returns the attribute in force before, for
// RestoreConsoleAttribute. Neither call fails; both do nothing when the
// handle is not a console. Flush pending text before each call.
uint16_t SetConsoleAttribute(File& console, uint16_t attribute);
void RestoreConsoleAttribute(File& console, uint16_t saved);

// Whether the file `name` in the current folder can be opened for reading and
// writing (existing files only, shared for reading and writing); the open is
// closed again at once. *opened tells the result of the open, which a name
// RefusedForOpen refuses never opens; the result is the error of the close.
OsError ProbeReadWrite(std::string_view name, bool* opened);

// Starts `program` with `arguments` (the text after the program name on the
// command line) in a new process group, with this process's environment and
// current folder, inheriting no handle, and does not wait for it. The
// program is searched for as Windows searches for the first word of a
// command line: the folder of this program, the current folder, the system
// folders and PATH. False when nothing was started.
bool StartDetached(std::string_view program, std::string_view arguments);

// How many processors this process may run on (at least 1): its affinity,
// which a pinned start or a container may have narrowed, not the machine's.
unsigned ProcessorsAvailable();

// A thread of the process's own, started once and waited for once.
class Thread {
 public:
  Thread() = default;
  ~Thread();  // waits for a thread still running
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Runs `run(context)` on a new thread. False when no thread could be
  // started (the system's limits, or no memory for it).
  bool Start(void (*run)(void*), void* context);
  // Waits for the thread to end; does nothing when none was started.
  void Join();

  // For the backends only: what Start was given, run on the new thread,
  // which the backend hands this object (it stays put: it cannot move).
  void Run() { run_(context_); }

 private:
  void (*run_)(void*) = nullptr;
  void* context_ = nullptr;
  intptr_t handle_ = 0;
  bool started_ = false;
};

// A mutex and the condition variable that threads holding it wait on for
// each other's news. Making one may throw std::bad_alloc; nothing else fails.
class Monitor {
 public:
  Monitor();
  ~Monitor();
  Monitor(const Monitor&) = delete;
  Monitor& operator=(const Monitor&) = delete;

  void Lock();
  void Unlock();
  // With the mutex held: lets it go, sleeps until WakeAll, takes it again.
  // May also wake for no reason, so callers wait in a loop on their state.
  void Wait();
  void WakeAll();

 private:
  struct Parts;  // the backend's mutex and condition variable
  std::unique_ptr<Parts> parts_;
};

// Holds a monitor's mutex for a scope.
class MonitorLock {
 public:
  explicit MonitorLock(Monitor& monitor) : monitor_(monitor) { monitor_.Lock(); }
  ~MonitorLock() { monitor_.Unlock(); }
  MonitorLock(const MonitorLock&) = delete;
  MonitorLock& operator=(const MonitorLock&) = delete;

 private:
  Monitor& monitor_;
};

// Ends the process with `code`. Flush streams first.
[[noreturn]] void ExitProcess(int code);

}  // namespace edge
