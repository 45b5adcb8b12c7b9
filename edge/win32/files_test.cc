// Win32 backend only: tests of opening, sharing, reading and writing files.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "edge/platform.h"
#include "edge/testing/cp1251.h"
#include "edge/testing/temp_dir.h"

namespace edge {
namespace {

using test_support::Cp1251;

// A handle that another program holds on an existing file.
class OtherHandle {
 public:
  OtherHandle(const std::filesystem::path& path, DWORD access, DWORD share)
      : handle_(CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~OtherHandle() {
    if (opened()) CloseHandle(handle_);
  }
  OtherHandle(const OtherHandle&) = delete;
  OtherHandle& operator=(const OtherHandle&) = delete;
  bool opened() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

class FilesTest : public ::testing::Test {
 protected:
  // The programs' path of the file `utf8_name` in the folder: 1251 bytes.
  std::string Path(std::string_view utf8_name) const {
    return dir_.path().string() + "\\" + Cp1251(utf8_name);
  }

  test_support::TempDir dir_;
};

TEST_F(FilesTest, FailedOpensCarryTheSystemsCode) {
  std::filesystem::create_directory(dir_.File("folder"));
  dir_.Write("file.txt", "x");
  const struct {
    std::string name;
    OsError error;
  } kCases[] = {
      {"missing.txt", kErrorFileNotFound},
      {"missing\\list.txt", kErrorPathNotFound},
      // A path that runs through a file.
      {"file.txt\\list.txt", kErrorPathNotFound},
      {"folder", kErrorAccessDenied},
      // What a character that 1251 lacks has become: no name may hold it.
      {"?.txt", kErrorInvalidName},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    File file;
    EXPECT_EQ(c.error, OpenForReading(Path(c.name), &file));
    EXPECT_FALSE(file.is_open());
  }
  // A colon would name a stream of "report" on NTFS and a file of its own
  // under Wine.
  for (const char* name : {"?.txt", "report:x.xls", "a<b.xls"}) {
    SCOPED_TRACE(name);
    File file;
    EXPECT_EQ(kErrorInvalidName, CreateForWriting(Path(name), &file));
  }
  // Nothing was made: the folder holds only the folder and
  // the file above.
  const auto entries = std::distance(std::filesystem::directory_iterator(dir_.path()),
                                     std::filesystem::directory_iterator());
  EXPECT_EQ(2, entries);
}

// The 1251 name is the host's file of that name, whatever the system's
// language; a file gets its bytes as they are, control bytes included.
TEST_F(FilesTest, RussianNamesRoundTrip) {
  const std::string bytes = "\x01\x1B[2J\xCE\xF2\xF7\xB8\xF2\r\n";
  File out;
  ASSERT_EQ(kOk, CreateForWriting(Path("Отчёт_РЕКЛАМА.xls"), &out));
  EXPECT_EQ(kOk, WriteToFile(out, bytes));
  EXPECT_EQ(kOk, CloseFile(out));
  EXPECT_EQ(bytes, dir_.Read("Отчёт_РЕКЛАМА.xls"));

  File in;
  ASSERT_EQ(kOk, OpenForReading(Path("Отчёт_РЕКЛАМА.xls"), &in));
  char buffer[64];
  size_t count = 0;
  ASSERT_EQ(kOk, ReadFromFile(in, buffer, sizeof buffer, &count));
  EXPECT_EQ(bytes, std::string(buffer, count));
  ASSERT_EQ(kOk, ReadFromFile(in, buffer, sizeof buffer, &count));
  EXPECT_EQ(0u, count);
  EXPECT_EQ(kOk, CloseFile(in));
}

TEST_F(FilesTest, AFileHeldOpenForWritingCannotBeOpened) {
  dir_.Write("list.txt", "a.log\r\n");
  const OtherHandle writer(dir_.File("list.txt"), GENERIC_WRITE, FILE_SHARE_READ);
  ASSERT_TRUE(writer.opened());
  File file;
  EXPECT_EQ(kErrorSharingViolation, OpenForReading(Path("list.txt"), &file));
  EXPECT_EQ(kErrorSharingViolation, CreateForWriting(Path("list.txt"), &file));
}

// Another program may read what the programs have open, never write it.
TEST_F(FilesTest, OpenFilesAreSharedForReadingOnly) {
  dir_.Write("in.txt", "x");
  File in, out;
  ASSERT_EQ(kOk, OpenForReading(Path("in.txt"), &in));
  ASSERT_EQ(kOk, CreateForWriting(Path("out.txt"), &out));
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;
  for (const char* name : {"in.txt", "out.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(OtherHandle(dir_.File(name), GENERIC_READ, kShareAll).opened());
    EXPECT_FALSE(OtherHandle(dir_.File(name), GENERIC_WRITE, kShareAll).opened());
  }
  EXPECT_EQ(kOk, CloseFile(in));
  EXPECT_EQ(kOk, CloseFile(out));
}

}  // namespace
}  // namespace edge
