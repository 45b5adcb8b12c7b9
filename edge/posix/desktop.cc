// POSIX backend only: the Desktop folder, as the XDG user-dirs file records it
// or, without a record, the home folder's.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "edge/platform.h"
#include "edge/posix/host.h"
#include "edge/user_dirs.h"

namespace edge {
namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

DesktopLookup DesktopFolder(std::string* folder) {
  folder->clear();
  const std::string_view home = Environment("HOME");
  const std::string path = UserDirsFilePath(Environment("XDG_CONFIG_HOME"), home);
  // No file, or one that is missing or unreadable, records nothing.
  std::string text;
  if (!path.empty()) {
    std::ifstream file(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  const std::string host_folder = DesktopDirFromUserDirs(text, home);
  if (!host_folder.empty()) *folder = posix::WindowsPath(host_folder);
  return DesktopLookup::kText;
}

}  // namespace edge
