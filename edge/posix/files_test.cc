// POSIX backend only: each failure of the file calls carries the code that
// Windows gives for it, provoked for real where the host can be made to fail
// so, and otherwise taken from the mapping of its errno.
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "edge/platform.h"
#include "edge/posix/host.h"
#include "edge/testing/temp_dir.h"

namespace edge {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  std::string Path(std::string_view name) const {
    return dir_.path().string() + "\\" + std::string(name);
  }

  test_support::TempDir dir_;
};

// A socket file, which no one can open as a file.
void MakeSocketFile(const std::filesystem::path& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(0, bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
  close(fd);
}

TEST_F(FilesTest, FailedOpensCarryTheWindowsCode) {
  dir_.Write("file.txt", "x");
  std::filesystem::create_directory(dir_.File("folder"));
  std::filesystem::create_symlink("loop", dir_.File("loop"));
  MakeSocketFile(dir_.File("socket"));
  const struct {
    std::string path;
    OsError reading;  // of OpenForReading
    OsError writing;  // of CreateForWriting; kOk: it creates the file
  } cases[] = {
      {Path("missing.txt"), kErrorFileNotFound, kOk},                       // ENOENT
      {Path("missing\\list.txt"), kErrorPathNotFound, kErrorPathNotFound},  // ENOENT
      // A path that runs through a file.
      {Path("file.txt\\list.txt"), kErrorPathNotFound, kErrorPathNotFound},  // ENOTDIR
      {Path("folder"), kErrorAccessDenied, kErrorAccessDenied},              // EISDIR
      {Path("loop"), 1921, 1921},  // ELOOP: ERROR_CANT_RESOLVE_FILENAME
      {Path("socket"), 31, 31},    // ENXIO: ERROR_GEN_FAILURE, for all the rest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    File file;
    EXPECT_EQ(c.reading, OpenForReading(c.path, &file));
    EXPECT_EQ(c.reading == kOk, file.is_open());
    File created;
    EXPECT_EQ(c.writing, CreateForWriting(c.path, &created));
  }
  // A file that even root may not write: EACCES, or EROFS where /sys is
  // mounted read-only.
  if (std::filesystem::exists("/sys/kernel/notes")) {
    File file;
    EXPECT_EQ(kErrorAccessDenied, CreateForWriting("/sys/kernel/notes", &file));
  }
}

// With no descriptor left, an open fails as Windows does without handles.
TEST_F(FilesTest, OpenWithNoDescriptorLeftIsTooManyOpenFiles) {
  dir_.Write("file.txt", "x");
  rlimit old;
  ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &old));
  const int lowest_free = dup(STDERR_FILENO);
  close(lowest_free);
  rlimit none_left = old;
  none_left.rlim_cur = static_cast<rlim_t>(lowest_free);
  ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &none_left));
  File file;
  const OsError error = OpenForReading(Path("file.txt"), &file);
  setrlimit(RLIMIT_NOFILE, &old);
  EXPECT_EQ(kErrorTooManyOpenFiles, error);  // EMFILE
}

TEST_F(FilesTest, FailedReadsAndWritesCarryTheWindowsCode) {
  // A descriptor that is closed: an invalid handle (EBADF).
  const int closed = dup(STDERR_FILENO);
  close(closed);
  File gone(closed, /*owned=*/false, /*is_console=*/false);
  char byte;
  size_t count = 0;
  EXPECT_EQ(kErrorInvalidHandle, ReadFromFile(gone, &byte, 1, &count));
  EXPECT_EQ(kErrorInvalidHandle, WriteToFile(gone, "x"));
  // A pipe whose reader has gone: no data (EPIPE), the signal ignored as the
  // start-up does.
  int ends[2];
  ASSERT_EQ(0, pipe(ends));
  close(ends[0]);
  const auto old_handler = signal(SIGPIPE, SIG_IGN);
  File writer(ends[1], /*owned=*/true, /*is_console=*/false);
  EXPECT_EQ(kErrorNoData, WriteToFile(writer, "x"));
  signal(SIGPIPE, old_handler);
  // A full disk (ENOSPC).
  ASSERT_TRUE(dir_.LinkToFullDevice("full"));
  File full;
  ASSERT_EQ(kOk, CreateForWriting(Path("full"), &full));
  EXPECT_EQ(kErrorDiskFull, WriteToFile(full, "x"));
}

// A signal that lands while a read or a write waits ends the system call
// with EINTR: the call is made again, and the bytes still come through. A
// timer signals every millisecond, with a handler that asks for no restart,
// while a child process writes only after a while and then reads slowly.
TEST(SignalTest, ReadsAndWritesGoOnAfterASignal) {
  struct sigaction action {};
  action.sa_handler = [](int) {};
  struct sigaction old_action {};
  ASSERT_EQ(0, sigaction(SIGALRM, &action, &old_action));
  int to_parent[2], to_child[2];
  ASSERT_EQ(0, pipe(to_parent));
  ASSERT_EQ(0, pipe(to_child));
  const pid_t child = fork();
  ASSERT_NE(-1, child);
  if (child == 0) {
    close(to_parent[0]);
    close(to_child[1]);
    usleep(50'000);
    const bool wrote = write(to_parent[1], "x", 1) == 1;
    // The parent's write fills the pipe and waits for these reads.
    char buffer[4096];
    for (size_t left = 256 * 1024; left > 0 && wrote;) {
      usleep(1'000);
      const ssize_t got = read(to_child[0], buffer, sizeof buffer);
      if (got <= 0) _exit(1);
      left -= static_cast<size_t>(got);
    }
    _exit(wrote ? 0 : 1);
  }
  close(to_parent[1]);
  close(to_child[0]);
  const itimerval every_millisecond{{0, 1000}, {0, 1000}};
  ASSERT_EQ(0, setitimer(ITIMER_REAL, &every_millisecond, nullptr));
  char byte = 0;
  size_t count = 0;
  OsError read_error = kOk, write_error = kOk;
  {
    File reader(to_parent[0], /*owned=*/true, /*is_console=*/false);
    read_error = ReadFromFile(reader, &byte, 1, &count);
    // Closed before the wait, so that a child left reading sees the end.
    File writer(to_child[1], /*owned=*/true, /*is_console=*/false);
    write_error = WriteToFile(writer, std::string(256 * 1024, 'y'));
  }
  const itimerval stopped{};
  setitimer(ITIMER_REAL, &stopped, nullptr);
  sigaction(SIGALRM, &old_action, nullptr);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(kOk, read_error);
  EXPECT_EQ(1u, count);
  EXPECT_EQ('x', byte);
  EXPECT_EQ(kOk, write_error);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The errors no test here can provoke (root passes permission checks; no
// disk quota, no busy device), by the code Windows gives for each.
TEST(WindowsErrorTest, EveryMappedErrnoHasItsWindowsCode) {
  const struct {
    int error;
    OsError windows;
  } cases[] = {
      {ENFILE, kErrorTooManyOpenFiles},
      {EACCES, kErrorAccessDenied},
      {EPERM, kErrorAccessDenied},
      {EROFS, kErrorAccessDenied},
      {ETXTBSY, kErrorSharingViolation},
      {EBUSY, kErrorSharingViolation},
      {EDQUOT, kErrorDiskFull},
      {EFBIG, kErrorDiskFull},
      {ENAMETOOLONG, kErrorFilenameTooLong},
      {ESPIPE, kErrorSeekOnDevice},
      {EIO, 31},
  };
  for (const auto& c : cases) EXPECT_EQ(c.windows, posix::WindowsError(c.error)) << c.error;
}

}  // namespace
}  // namespace edge
