// FileExists through the platform's backend, on every host.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "edge/platform.h"
#include "edge/testing/cp1251.h"
#include "edge/testing/temp_dir.h"

namespace edge {
namespace {

TEST(FileExistsTest, FilesOnlyAndNoRefusedName) {
  test_support::TempDir dir;
  dir.Write("Дом.log", "x");
  std::filesystem::create_directory(dir.File("Папка"));
  // The folder's own path is ASCII: the programs' form of a name in it.
  const auto in_dir = [&](std::string_view name) {
    return dir.path().string() + "\\" + std::string(name);
  };
  const struct {
    std::string path;
    PathCode code;
    bool exists;
  } kCases[] = {
      {in_dir(test_support::Cp1251("Дом.log")), PathCode::kCp1251, true},
      {in_dir("Дом.log"), PathCode::kUtf8, true},
      {in_dir("нет.log"), PathCode::kUtf8, false},
      {in_dir(test_support::Cp1251("Папка")), PathCode::kCp1251, false},
      {in_dir("Папка"), PathCode::kUtf8, false},
      // A device; a name no file may have.
      {in_dir("AUX.log"), PathCode::kCp1251, false},
      {in_dir("AUX.log"), PathCode::kUtf8, false},
      {in_dir("?.log"), PathCode::kCp1251, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.exists, FileExists(c.path, c.code));
  }
}

}  // namespace
}  // namespace edge
