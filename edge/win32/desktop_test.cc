// Win32 backend only: the Desktop folder from the registry. The tests set the
// user's value in the Wine prefix of the build tree and put back what was
// there.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edge/platform.h"
#include "edge/testing/cp1251.h"

namespace edge {
namespace {

using test_support::Cp1251;

constexpr wchar_t kShellFolders[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr wchar_t kDesktop[] = L"Desktop";

// The user's value "Desktop" for the time of one test.
class DesktopValue {
 public:
  DesktopValue() {
    RegCreateKeyExW(HKEY_CURRENT_USER, kShellFolders, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                    &key_, nullptr);
    DWORD size = 0;
    had_value_ = RegQueryValueExW(key_, kDesktop, nullptr, &type_, nullptr, &size) == ERROR_SUCCESS;
    saved_.resize(size);
    if (had_value_) RegQueryValueExW(key_, kDesktop, nullptr, &type_, saved_.data(), &size);
  }
  ~DesktopValue() {
    if (had_value_) {
      RegSetValueExW(key_, kDesktop, 0, type_, saved_.data(), static_cast<DWORD>(saved_.size()));
    } else {
      RegDeleteValueW(key_, kDesktop);
    }
    RegCloseKey(key_);
  }
  DesktopValue(const DesktopValue&) = delete;
  DesktopValue& operator=(const DesktopValue&) = delete;

  // Sets the value to `data` of `type`; a null `data` deletes it.
  void Set(DWORD type, const std::string* data) {
    if (data == nullptr) {
      RegDeleteValueW(key_, kDesktop);
      return;
    }
    ASSERT_EQ(ERROR_SUCCESS,
              RegSetValueExW(key_, kDesktop, 0, type, reinterpret_cast<const BYTE*>(data->data()),
                             static_cast<DWORD>(data->size())));
  }

 private:
  HKEY key_ = nullptr;
  DWORD type_ = 0;
  bool had_value_ = false;
  std::vector<BYTE> saved_;
};

// The bytes of a wide text as the registry stores it, `terminated` with NUL.
std::string Stored(std::wstring_view text, bool terminated = true) {
  std::wstring wide(text);
  if (terminated) wide.push_back(L'\0');
  return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

TEST(DesktopFolderTest, TheValueAsStoredInCodePage1251) {
  const std::string kLong = std::string(300, 'd');
  const struct {
    const char* what;
    DWORD type;
    std::string data;
    DesktopLookup lookup;
    std::string folder;
  } kCases[] = {
      {"Russian", REG_SZ, Stored(L"C:\\Users\\Оператор\\Рабочий стол"), DesktopLookup::kText,
       Cp1251("C:\\Users\\Оператор\\Рабочий стол")},
      {"unexpanded", REG_EXPAND_SZ, Stored(L"%USERPROFILE%\\Desktop"), DesktopLookup::kText,
       "%USERPROFILE%\\Desktop"},
      {"up to the first NUL", REG_SZ, Stored(std::wstring(L"C:\\a\0C:\\b", 8)),
       DesktopLookup::kText, "C:\\a"},
      {"without its NUL", REG_SZ, Stored(L"C:\\x", false), DesktopLookup::kText, "C:\\x"},
      {"empty", REG_SZ, Stored(L""), DesktopLookup::kText, ""},
      // '?', never the look-alike "e"; no file name may hold it.
      {"outside 1251", REG_SZ, Stored(L"C:\\Desktop é 桌面"), DesktopLookup::kText,
       "C:\\Desktop ? ??"},
      {"longer than a path", REG_SZ, Stored(std::wstring(300, L'd')), DesktopLookup::kText, kLong},
      {"number", REG_DWORD, std::string("\x01\x00\x00\x00", 4), DesktopLookup::kWrongType, ""},
      {"list", REG_MULTI_SZ, Stored(std::wstring(L"C:\\a\0", 5)), DesktopLookup::kWrongType, ""},
      {"bytes without data", REG_BINARY, "", DesktopLookup::kText, ""},
  };
  DesktopValue value;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    value.Set(c.type, &c.data);
    std::string folder = "old";
    EXPECT_EQ(c.lookup, DesktopFolder(&folder));
    EXPECT_EQ(c.folder, folder);
  }
}

TEST(DesktopFolderTest, AMissingValueRecordsNoFolder) {
  DesktopValue value;
  value.Set(REG_SZ, nullptr);
  std::string folder = "old";
  EXPECT_EQ(DesktopLookup::kText, DesktopFolder(&folder));
  EXPECT_EQ("", folder);
}

}  // namespace
}  // namespace edge
