// POSIX backend only: path forms and error codes at the host boundary.
#include "edge/posix/host.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "edge/code_pages.h"
#include "edge/path_rules.h"

namespace edge::posix {
namespace {

// Whether the folder that would hold `host_path` exists: a missing file is
// "not found" (2) in an existing folder, "path not found" (3) otherwise.
bool ParentFolderExists(std::string_view host_path) {
  const size_t slash = host_path.rfind('/');
  // A bare name lies in the current folder, which is taken to exist.
  if (slash == std::string_view::npos) return true;
  // A slash at index 0 keeps the root: "/x" gives parent "/", while "/a/b" gives "/a".
  const std::string parent(host_path.substr(0, slash == 0 ? 1 : slash));
  struct stat info;
  // A parent that stat cannot reach, or one that is no folder, counts as missing.
  return stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string WithSlashes(std::string_view windows_path) {
  std::string path(windows_path);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string HostPath(std::string_view windows_path) {
  return WithSlashes(Cp1251ToUtf8(windows_path));
}

OsError CheckedHostPath(std::string_view windows_path, std::string* host_path) {
  // A path that RefusedForOpen rejects returns that error and leaves *host_path unchanged.
  if (OsError refused = RefusedForOpen(windows_path)) return refused;
  *host_path = HostPath(windows_path);
  return kOk;
}

std::string WindowsText(std::string_view host_text) {
  std::string text;
  if (Utf8ToCp1251(host_text, &text)) return text;
  // Not UTF-8: keeps the ASCII bytes and turns each byte from 0x80 up into '?'.
  text = host_text;
  for (char& c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  }
  return text;
}

std::string WindowsPath(std::string_view host_path) {
  std::string path = WindowsText(host_path);
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

OsError WindowsError(int error, std::string_view host_path) {
  switch (error) {
    case ENOENT:
      // E.g. "/tmp/gone.txt" with /tmp present gives kErrorFileNotFound; "/nope/gone.txt" gives
      // kErrorPathNotFound.
      return ParentFolderExists(host_path) ? kErrorFileNotFound : kErrorPathNotFound;
    // A part of the path before its last name is a file, not a folder.
    case ENOTDIR:
      return kErrorPathNotFound;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyOpenFiles;
    case EACCES:
    case EPERM:
    // Opening a folder for writing is reported as access denied.
    case EISDIR:
    case EROFS:
      return kErrorAccessDenied;
    case EBADF:
      return kErrorInvalidHandle;
    case ETXTBSY:
    case EBUSY:
      return kErrorSharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kErrorDiskFull;
    case ENAMETOOLONG:
      return kErrorFilenameTooLong;
    case EPIPE:
      return kErrorNoData;
    case ESPIPE:
      return kErrorSeekOnDevice;
    case ELOOP:
      return 1921;  // ERROR_CANT_RESOLVE_FILENAME
    default:
      // Any errno not listed becomes the general failure.
      return kErrorGenFailure;
  }
}

}  // namespace edge::posix
