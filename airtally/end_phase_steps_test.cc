/*
 * Tests AwaitEnter against files standing in for the console. Each input is read from a byte file
 * and the output is captured as text. The tests check the exact prompt text, that exactly one line
 * is consumed, and where a write or a read failure is reported.
 */
#include "airtally/end_phase_steps.h"

#include <gtest/gtest.h>

#include "airtally/texts.h"
#include "edge/testing/byte_files.h"
#include "edge/testing/temp_dir.h"

namespace airtally {
namespace {

class AwaitEnterTest : public ::testing::Test {
 protected:
  // Waits for ENTER with `typed` as the input; returns the console text and
  // what is left of the input afterwards.
  std::string Await(std::string_view typed, Failure* failure, std::string* rest) {
    edge::File in_file = edge::test_support::OpenBytes(dir_, typed);
    edge::LineReader input(&in_file);
    edge::test_support::CapturedOutput output(dir_);
    *failure = AwaitEnter(output.stream(), input, {});
    std::string_view line;
    // Reading one more line shows what AwaitEnter left. On empty input this still returns kOk with
    // an empty line.
    EXPECT_EQ(edge::kOk, input.ReadLine(&line));
    *rest = line;
    return output.Bytes();
  }

  edge::test_support::TempDir dir_;
};

TEST_F(AwaitEnterTest, PromptsAndTakesExactlyOneLine) {
  // An empty line, then the prompt, each ended by CR LF.
  const std::string shown = "\r\n" + std::string(kEnterPrompt) + "\r\n";
  struct {
    std::string_view typed, rest;
  } cases[] = {{"\r\nnext\r\n", "next"}, {"anything\nnext", "next"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Failure failure;
    std::string rest;
    EXPECT_EQ(shown, Await(c.typed, &failure, &rest));
    EXPECT_FALSE(failure);
    EXPECT_EQ(c.rest, rest);
  }
}

TEST(AwaitEnterFailureTest, ReportsTheFailedWriteAndTheFailedRead) {
  edge::test_support::TempDir dir;
  edge::File full, unreadable, out_file;
  // /dev/full opens but fails every write with disk full. The prompt write therefore fails before
  // any read is tried.
  ASSERT_EQ(edge::kOk, edge::CreateForWriting("/dev/full", &full));
  ASSERT_EQ(edge::kOk, edge::CreateForWriting((dir.path() / "w").string(), &unreadable));
  ASSERT_EQ(edge::kOk, edge::CreateForWriting((dir.path() / "out").string(), &out_file));

  // This reader is first left untouched because the write fails, then reused for the read failure.
  edge::LineReader input(&unreadable);
  edge::OutputStream to_full(&full, false);
  const Failure write_failure = AwaitEnter(to_full, input, {});
  EXPECT_EQ(FailureKind::kInOut, write_failure.kind);
  EXPECT_EQ(edge::kErrorDiskFull, write_failure.code);
  EXPECT_EQ(kPlaceEnterPrompt, write_failure.address);

  // A handle opened for writing only cannot be read.
  edge::OutputStream output(&out_file, false);
  const Failure read_failure = AwaitEnter(output, input, {});
  EXPECT_EQ(FailureKind::kInOut, read_failure.kind);
  EXPECT_EQ(kPlaceEnterRead, read_failure.address);
}

}  // namespace
}  // namespace airtally
