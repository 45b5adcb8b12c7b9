// Path limits shared by the backends, and the parts of a Windows path.
#include "edge/path_rules.h"

namespace edge {
namespace {

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsNeverInAName(char c) {
  return c == '?' || c == '*' || c == '"' || c == '<' || c == '>' || c == '|';
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `upper` must already be upper case; only ASCII letters of `text` are folded, so bytes of 0x80
// and above compare as they are.
bool EqualsIgnoringCase(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (AsciiUpper(text[i]) != upper[i]) return false;
  }
  return true;
}

// RefusedForOpen's invalid names, which no length makes valid. A NUL byte is
// among the control characters.
bool IsInvalidName(std::string_view path) {
  for (size_t i = 0; i < path.size(); ++i) {
    const char c = path[i];
    if (static_cast<unsigned char>(c) < 32 || IsNeverInAName(c)) return true;
    // A colon passes only as the second byte after a drive letter, as in "C:\a"; "a:b" and
    // "C:\x:y" are refused.
    if (c == ':' && !(i == 1 && IsDriveLetter(path[0]))) return true;
  }
  return IsDeviceName(path);
}

}  // namespace

bool IsDeviceName(std::string_view path) {
  std::string_view name = LastPathElement(path, kAnySeparator);
  // The drive is dropped only when the path has no separator, so "C:NUL" gives "NUL".
  if (name.size() == path.size() && name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  // Windows takes the name before any extension, stream or trailing blank.
  size_t end = 0;
  while (end < name.size() && name[end] != '.' && name[end] != ':') ++end;
  // Cut at the first '.' or ':', then stripped of trailing blanks, "nul.txt", "con:s" and "NUL  "
  // all reduce to a device name.
  name = name.substr(0, end);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
    if (EqualsIgnoringCase(name, device)) return true;
  }
  // COM1 to COM9 and LPT1 to LPT9; "COM0" and "COM10" are not device names here.
  return name.size() == 4 && name[3] >= '1' && name[3] <= '9' &&
         (EqualsIgnoringCase(name.substr(0, 3), "COM") ||
          EqualsIgnoringCase(name.substr(0, 3), "LPT"));
}

bool RefusedForLookUp(std::string_view path, PathCode code) {
  // For UTF-8 names only invalid names are refused, with no length limit; for other codes
  // RefusedForOpen's length limit applies as well.
  if (code == PathCode::kUtf8) return IsInvalidName(path);
  return RefusedForOpen(path) != kOk;
}

OsError RefusedForOpen(std::string_view path) {
  // The length is tested first, so an overlong invalid name reports too long; a path of exactly
  // kMaxPathBytes is refused.
  if (path.size() >= kMaxPathBytes) return kErrorFilenameTooLong;
  return IsInvalidName(path) ? kErrorInvalidName : kOk;
}

std::string_view LastPathElement(std::string_view path, std::string_view separators) {
  const size_t separator = path.find_last_of(separators);
  // A path ending in a separator gives an empty element.
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view FolderPart(std::string_view windows_path) {
  const size_t slash = windows_path.rfind('\\');
  // With no backslash the folder is empty; "C:\a" gives "C:", without its backslash.
  return windows_path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

}  // namespace edge
