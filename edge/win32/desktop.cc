// Win32 backend only: the Desktop folder, from the user's shell-folder table
// in the registry.
#include <string>

#include "edge/platform.h"
#include "edge/win32/host.h"

namespace edge {
namespace {

constexpr wchar_t kShellFolders[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr wchar_t kDesktopValue[] = L"Desktop";

// Closes the key however the lookup ends.
class OpenKey {
 public:
  explicit OpenKey(HKEY key) : key_(key) {}
  ~OpenKey() { RegCloseKey(key_); }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;

 private:
  HKEY key_;
};

}  // namespace

DesktopLookup DesktopFolder(std::string* folder) {
  folder->clear();
  HKEY key;
  // Read access only: the key is never created. A missing or unreadable key
  // records no folder.
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kShellFolders, 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return DesktopLookup::kText;
  }
  const OpenKey closer(key);
  DWORD type = 0;
  DWORD size = 0;  // in bytes
  LONG result = RegQueryValueExW(key, kDesktopValue, nullptr, &type, nullptr, &size);
  std::wstring data;
  while (result == ERROR_SUCCESS && size > 0) {
    data.resize((size + 1) / sizeof(wchar_t));
    size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    result = RegQueryValueExW(key, kDesktopValue, nullptr, &type,
                              reinterpret_cast<BYTE*>(data.data()), &size);
    // The value grew after its size was asked: `size` is the new one.
    if (result != ERROR_MORE_DATA) break;
    result = ERROR_SUCCESS;
  }
  // A missing value, or one without data, records no folder whatever its type.
  if (result != ERROR_SUCCESS || size == 0) return DesktopLookup::kText;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return DesktopLookup::kWrongType;
  // As stored, up to the first NUL; environment references stay unexpanded.
  data.resize(size / sizeof(wchar_t));
  *folder = win32::Narrow(std::wstring_view(data).substr(0, data.find(L'\0')));
  return DesktopLookup::kText;
}

}  // namespace edge
