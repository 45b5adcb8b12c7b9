// A test program of its own: its operator new fails on demand, as a full
// address space would, in turn at every allocation of a scan.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "airtally/scan_log_list.h"
#include "edge/testing/byte_files.h"
#include "edge/testing/temp_dir.h"

namespace {

// The allocations left before one fails; negative while none is to fail.
// Any thread of the scan may make the one that fails.
std::atomic<long> allocations_left = -1;

}  // namespace

void* operator new(std::size_t size) {
  long left = allocations_left.load();
  while (left >= 0 && !allocations_left.compare_exchange_weak(left, left - 1)) {
  }
  if (left == 0) throw std::bad_alloc();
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

// Whichever allocation fails, in whichever thread, the scan leaves with the
// failure and every log is closed: Windows removes no file that is still
// open.
class ScanLogListMemoryTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(ScanLogListMemoryTest, AFailedAllocationLeavesNoLogOpen) {
  edge::test_support::TempDir dir;
  const std::string log = ManyClips();
  int failed_inside_the_log = 0;
  for (long fail_at = 0;; ++fail_at) {
    SCOPED_TRACE(fail_at);
    const std::string a = dir.Write("a.log", log), b = dir.Write("b.log", log);
    edge::File list_file =
        edge::test_support::OpenBytes(dir, a + "\r\n" + b + "\r\n" + a + "\r\n", "list.txt");
    edge::LineReader list(&list_file);
    edge::test_support::CapturedOutput console(dir);
    RunState state;
    bool failed = false;
    allocations_left = fail_at;
    try {
      EXPECT_FALSE(ScanLogList(list, state, console.stream(), GetParam()));
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    allocations_left = -1;
    if (!failed) break;
    if (state.clip_tally.size() > 0) ++failed_inside_the_log;
    std::error_code error;
    for (const char* name : {"a.log", "b.log"}) {
      EXPECT_TRUE(std::filesystem::remove(dir.File(name), error)) << name << error.message();
    }
  }
  // With threads, which allocation fails inside a log depends on their turns.
  EXPECT_GT(failed_inside_the_log, GetParam() == 1 ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(Threads, ScanLogListMemoryTest, ::testing::Values(1u, 2u));

}  // namespace
}  // namespace airtally
