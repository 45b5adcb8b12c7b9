/*
 * Tests of OutputStream that check when bytes reach the file. A stream that is not line buffered
 * holds them until its buffer fills or Flush is called, and a line-buffered one writes at each
 * line end. Bytes appended through pending() go out at WriteAppended, and a failed write's error
 * comes back from the call that wrote. Each test reads the file back through its temporary
 * directory.
 */
#include "edge/output_stream.h"

#include <gtest/gtest.h>

#include "edge/testing/temp_dir.h"

namespace edge {
namespace {

TEST(OutputStreamTest, WritesEverythingByTheFlush) {
  test_support::TempDir dir;
  File file;
  ASSERT_EQ(kOk, CreateForWriting((dir.path() / "out.txt").string(), &file));
  OutputStream stream(&file, /*line_buffered=*/false);
  // More than two buffers, so Write flushes at once; "a" and "b\r\n" must land ahead of it in
  // order.
  const std::string big(OutputStream::kBufferSize * 2 + 5, 'x');
  ASSERT_EQ(kOk, stream.Write("a"));
  ASSERT_EQ(kOk, stream.WriteLine("b"));
  // The CR LF ends a line, but a stream that is not line buffered writes only on a full buffer or
  // on Flush.
  EXPECT_EQ("", dir.Read("out.txt"));  // still buffered
  ASSERT_EQ(kOk, stream.Write(big));
  ASSERT_EQ(kOk, stream.Flush());
  ASSERT_EQ(kOk, CloseFile(file));
  EXPECT_EQ("ab\r\n" + big, dir.Read("out.txt"));
}

TEST(OutputStreamTest, LineBufferedWritesAtEachLineEnd) {
  test_support::TempDir dir;
  File file;
  ASSERT_EQ(kOk, CreateForWriting((dir.path() / "out.txt").string(), &file));
  OutputStream stream(&file, /*line_buffered=*/true);
  ASSERT_EQ(kOk, stream.Write("a"));
  // No line end yet, so the line-buffered stream still holds "a".
  EXPECT_EQ("", dir.Read("out.txt"));
  ASSERT_EQ(kOk, stream.WriteLine("b"));
  EXPECT_EQ("ab\r\n", dir.Read("out.txt"));
  ASSERT_EQ(kOk, CloseFile(file));
}

// A line formatted into the pending bytes (a search's seconds line) reaches
// a console at once, not with the next line.
TEST(OutputStreamTest, AppendedTextReachesALineBufferedFileAtOnce) {
  test_support::TempDir dir;
  File file;
  ASSERT_EQ(kOk, CreateForWriting((dir.path() / "out.txt").string(), &file));
  OutputStream stream(&file, /*line_buffered=*/true);
  stream.pending()->append("0 0 20(20 cek )\r\n");
  ASSERT_EQ(kOk, stream.WriteAppended());
  EXPECT_EQ("0 0 20(20 cek )\r\n", dir.Read("out.txt"));
  ASSERT_EQ(kOk, CloseFile(file));
}

TEST(OutputStreamTest, FullDiskIsReported) {
  File file;
  // Every write to /dev/full fails for want of space; the line end makes WriteLine write, so
  // WriteLine itself returns the error.
  ASSERT_EQ(kOk, CreateForWriting("/dev/full", &file));
  OutputStream stream(&file, /*line_buffered=*/true);
  EXPECT_EQ(kErrorDiskFull, stream.WriteLine("x"));
}

}  // namespace
}  // namespace edge
