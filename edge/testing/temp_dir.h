// Tests only: a fresh folder in the system's temporary folder, removed
// afterwards, and files in it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace edge::test_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The file `name` in the folder; `name` is UTF-8 on every host, as the
  // tests' sources are (a narrow path would mean the ANSI code page on
  // Windows).
  std::filesystem::path File(std::string_view name) const;
  // Writes `bytes` to the file `name` in the folder; returns its host path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  // The bytes of the file `name` in the folder.
  std::string Read(std::string_view name) const;
  // Makes `name` a symbolic link to /dev/full, whose every write fails with
  // a full disk; false where the host makes no such link (under Wine).
  bool LinkToFullDevice(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace edge::test_support
