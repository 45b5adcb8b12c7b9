// POSIX backend only: the Desktop folder, as the XDG user-dirs file records it
// or, without a record, the home folder's.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "edge/platform.h"
#include "edge/posix/host.h"
#include "edge/user_dirs.h"

namespace edge {
namespace {

// Far more than a user-dirs file holds: a few lines, one a folder.
constexpr off_t kMaxUserDirsBytes = 64 * 1024;

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

// The text of the user-dirs file `path`, or empty, as for no file, when it
// cannot be read or is no regular file of at most kMaxUserDirsBytes: a FIFO
// that no process writes would hold the run, a link to /dev/zero would be
// read until memory ran out. Opened without waiting for a FIFO's writer.
std::string UserDirsText(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  std::string text;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxUserDirsBytes) {
    // One byte more than allowed shows a file that grew meanwhile.
    text.resize(kMaxUserDirsBytes + 1);
    size_t size = 0;
    bool failed = false;
    while (size < text.size()) {
      const ssize_t got =
          posix::RetriedOnSignal([&] { return read(fd, text.data() + size, text.size() - size); });
      if (got <= 0) {
        failed = got < 0;
        break;
      }
      size += static_cast<size_t>(got);
    }
    text.resize(failed || size > static_cast<size_t>(kMaxUserDirsBytes) ? 0 : size);
  }
  close(fd);
  return text;
}

}  // namespace

DesktopLookup DesktopFolder(std::string* folder) {
  folder->clear();
  const std::string_view home = Environment("HOME");
  const std::string path = UserDirsFilePath(Environment("XDG_CONFIG_HOME"), home);
  // No file, or one that is missing or unreadable, records nothing.
  const std::string text = path.empty() ? std::string() : UserDirsText(path);
  const std::string host_folder = DesktopDirFromUserDirs(text, home);
  if (!host_folder.empty()) *folder = posix::WindowsPath(host_folder);
  return DesktopLookup::kText;
}

}  // namespace edge
