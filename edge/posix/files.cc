// POSIX backend only: file handles, opening, reading, writing and closing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "edge/code_pages.h"
#include "edge/path_rules.h"
#include "edge/platform.h"
#include "edge/posix/host.h"

namespace edge {

File::~File() {
  if (is_open() && owned_) close(static_cast<int>(handle_));
}

OsError OpenForReading(std::string_view path, File* file) {
  if (path.empty()) {
    *file = OpenStandardStream(StandardStream::kInput);
    return kOk;
  }
  std::string host;
  if (OsError refused = posix::CheckedHostPath(path, &host)) return refused;
  // A FIFO with no writer would hold open() until one comes; Windows opens
  // a pipe at once and reads it as empty, as read() does a FIFO that no one
  // writes. Reads wait again once it is open.
  const int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return posix::WindowsError(errno, host);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  struct stat info;
  // Windows refuses to open a folder as a file.
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd);
    return kErrorAccessDenied;
  }
  *file = File(fd, /*owned=*/true, /*is_console=*/false);
  return kOk;
}

bool FileExists(std::string_view path, PathCode code) {
  if (RefusedForLookUp(path, code)) return false;
  const std::string host =
      code == PathCode::kCp1251 ? posix::HostPath(path) : posix::WithSlashes(path);
  struct stat info;
  return stat(host.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

OsError CreateForWriting(std::string_view path, File* file) {
  std::string host;
  if (OsError refused = posix::CheckedHostPath(path, &host)) return refused;
  const int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return posix::WindowsError(errno, host);
  *file = File(fd, /*owned=*/true, /*is_console=*/false);
  return kOk;
}

OsError ReadFromFile(File& file, char* buffer, size_t capacity, size_t* count) {
  const ssize_t got = posix::RetriedOnSignal(
      [&] { return read(static_cast<int>(file.handle()), buffer, capacity); });
  if (got < 0) return posix::WindowsError(errno);
  *count = static_cast<size_t>(got);
  return kOk;
}

OsError ReadFromFileAt(File& file, uint64_t offset, char* buffer, size_t capacity, size_t* count) {
  const ssize_t got = posix::RetriedOnSignal([&] {
    return pread(static_cast<int>(file.handle()), buffer, capacity, static_cast<off_t>(offset));
  });
  if (got < 0) return posix::WindowsError(errno);
  *count = static_cast<size_t>(got);
  return kOk;
}

OsError WriteToFile(File& file, std::string_view bytes, CodePage code_page) {
  // A terminal shows the bytes as a console in `code_page` would.
  const std::string shown = file.is_console() ? ConsoleUtf8(code_page, bytes) : std::string();
  if (file.is_console()) bytes = shown;
  while (!bytes.empty()) {
    const ssize_t put = posix::RetriedOnSignal(
        [&] { return write(static_cast<int>(file.handle()), bytes.data(), bytes.size()); });
    if (put < 0) return posix::WindowsError(errno);
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return kOk;
}

std::string ShownPath(std::string_view windows_path) { return posix::WithSlashes(windows_path); }

OsError CloseFile(File& file) {
  const auto fd = static_cast<int>(file.handle());
  const bool owned = file.owned();
  file.Release();
  if (owned && close(fd) != 0) return posix::WindowsError(errno);
  return kOk;
}

}  // namespace edge
