// Win32 backend only: the arguments a program gets, its own path, starting
// other programs and the test open. The started program is the recorder
// (edge/testing/start_recorder.cc), built beside this test.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "edge/platform.h"
#include "edge/testing/cp1251.h"
#include "edge/testing/temp_dir.h"

namespace edge {
namespace {

namespace fs = std::filesystem;
using test_support::Cp1251;

fs::path OwnFolder() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return fs::path(path).parent_path();
}

// Runs in the folder "Монтаж" of a temporary folder, restoring the current
// folder afterwards.
class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir_.File("Монтаж"));
    fs::current_path(dir_.File("Монтаж"));
  }
  void TearDown() override { fs::current_path(old_folder_); }

  // Puts a copy of the recorder into the current folder as `utf8_name`.
  void InstallRecorder(std::string_view utf8_name) const {
    fs::copy_file(OwnFolder() / "start_recorder.exe",
                  dir_.File("Монтаж/" + std::string(utf8_name)));
  }

  // The programs' form of the path `utf8_path` in the temporary folder.
  std::string Path(std::string_view utf8_path) const {
    return dir_.path().string() + "\\" + Cp1251(utf8_path);
  }

  // What the recorder recorded once it has, or empty after ten seconds.
  std::string AwaitRecord() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string record;
    while ((record = dir_.Read("Монтаж/start-record.txt")).empty() || record.back() != '\n') {
      if (std::chrono::steady_clock::now() > deadline) return {};
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return record;
  }

  fs::path old_folder_ = fs::current_path();
  test_support::TempDir dir_;
};

// The command line is converted as the program's own arguments are read:
// Russian letters arrive as they left, split by the same rules.
TEST_F(ProcessTest, StartsAProgramOfTheCurrentFolderWithItsCommandLine) {
  InstallRecorder("запись.exe");
  EXPECT_TRUE(StartDetached(Cp1251("запись.exe"), Cp1251(R"( /s "a b"c  Ёлка)")));
  EXPECT_EQ(Path("Монтаж\\запись.exe") + Cp1251("|/s|a bc|Ёлка\n"), AwaitRecord());
}

// Characters that 1251 lacks, in the command line and in the program's own
// path, arrive as '?', never as look-alikes; a surrogate pair is one.
TEST_F(ProcessTest, ArgumentsOutsideCp1251ArriveAsQuestionMarks) {
  InstallRecorder("é.exe");
  std::wstring command_line = L"\"é.exe\" café 桌面 \U0001F600 ok";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  ASSERT_TRUE(CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &process));
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(Path("Монтаж\\") + "?.exe|caf?|??|?|ok\n", AwaitRecord());
}

TEST_F(ProcessTest, NothingStartsWhenNoFolderHoldsTheProgram) {
  EXPECT_FALSE(StartDetached("no-such-program.exe", " /s x"));
}

TEST_F(ProcessTest, ProbeOpensOnlyFilesThatOpenForReadingAndWriting) {
  dir_.Write("Монтаж/редактор.exe", "x");
  dir_.Write("Монтаж/held.exe", "x");
  fs::create_directory(dir_.File("Монтаж/folder.exe"));
  const HANDLE held = CreateFileW(dir_.File("Монтаж/held.exe").c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  const struct {
    std::string name;
    bool opened;
  } kCases[] = {{Cp1251("редактор.exe"), true},
                {"missing.exe", false},
                {"folder.exe", false},
                {"held.exe", false},
                {"nul.exe", false}};  // a device, which Wine would open
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    bool opened = !c.opened;
    EXPECT_EQ(kOk, ProbeReadWrite(c.name, &opened));
    EXPECT_EQ(c.opened, opened);
  }
  CloseHandle(held);
}

}  // namespace
}  // namespace edge
