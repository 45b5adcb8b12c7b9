// A test program of its own: its operator new fails on demand, as a full
// address space would, in turn at every allocation of a scan.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "airtally/scan_log_list.h"
#include "edge/testing/byte_files.h"
#include "edge/testing/temp_dir.h"

namespace {

// The allocations left before one fails; negative while none is to fail.
long allocations_left = -1;

}  // namespace

void* operator new(std::size_t size) {
  if (allocations_left == 0) {
    allocations_left = -1;
    throw std::bad_alloc();
  }
  if (allocations_left > 0) --allocations_left;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

// The compiler takes operator new for the library's own and sees its block
// handed to free; here both are malloc's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace airtally {
namespace {

// A log of many blocks whose every take is a clip of its own, so that the
// tally grows all through it.
std::string ManyClips() {
  std::string log;
  for (int k = 0; k < 20000; ++k) {
    log += "1 Script take: 1 movie 00:00:10 D:\\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\Clip " +
           std::to_string(k) + ".avi\r\n";
  }
  return log;
}

// Whichever allocation fails, the scan leaves with the failure and the log
// is closed: Windows removes no file that is still open.
TEST(ScanLogListMemoryTest, AFailedAllocationLeavesNoLogOpen) {
  edge::test_support::TempDir dir;
  const std::string log = ManyClips();
  int failed_inside_the_log = 0;
  for (long fail_at = 0;; ++fail_at) {
    SCOPED_TRACE(fail_at);
    const std::string path = dir.Write("a.log", log);
    edge::File list_file = edge::test_support::OpenBytes(dir, path + "\r\n", "list.txt");
    edge::LineReader list(&list_file);
    edge::test_support::CapturedOutput console(dir);
    RunState state;
    bool failed = false;
    allocations_left = fail_at;
    try {
      EXPECT_FALSE(ScanLogList(list, state, console.stream()));
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    allocations_left = -1;
    if (!failed) break;
    if (state.clip_tally.size() > 0) ++failed_inside_the_log;
    std::error_code error;
    EXPECT_TRUE(std::filesystem::remove(dir.File("a.log"), error)) << error.message();
  }
  EXPECT_GT(failed_inside_the_log, 10);
}

}  // namespace
}  // namespace airtally
