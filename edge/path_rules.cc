// Path limits shared by the backends, and the parts of a Windows path.
#include "edge/path_rules.h"

namespace edge {
namespace {

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

OsError RefusedPath(std::string_view path) {
  if (path.size() >= kMaxPathBytes) return kErrorFilenameTooLong;
  if (path.find('\0') != std::string_view::npos) return kErrorInvalidName;
  return kOk;
}

OsError RefusedName(std::string_view path) {
  constexpr std::string_view kNeverInAName = "?*\"<>|";
  for (size_t i = 0; i < path.size(); ++i) {
    const char c = path[i];
    if (static_cast<unsigned char>(c) < 32 || kNeverInAName.find(c) != std::string_view::npos) {
      return kErrorInvalidName;
    }
    if (c == ':' && !(i == 1 && IsDriveLetter(path[0]))) return kErrorInvalidName;
  }
  return kOk;
}

std::string_view LastPathElement(std::string_view windows_path) {
  const size_t slash = windows_path.rfind('\\');
  return slash == std::string_view::npos ? windows_path : windows_path.substr(slash + 1);
}

std::string_view FolderPart(std::string_view windows_path) {
  const size_t slash = windows_path.rfind('\\');
  return windows_path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

}  // namespace edge
