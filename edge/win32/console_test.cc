// Win32 backend only: the standard streams and the console attribute where
// there is no console.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include "edge/platform.h"
#include "edge/testing/temp_dir.h"

namespace edge {
namespace {

// Standard output redirected to a file is no console: the attribute calls
// do nothing and fail nothing, and the bytes reach the file as they are.
TEST(ConsoleTest, StandardOutputInAFileGetsTheBytesAsTheyAre) {
  test_support::TempDir dir;
  const HANDLE file = CreateFileW(dir.File("out.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file);
  const HANDLE old_output = GetStdHandle(STD_OUTPUT_HANDLE);
  SetStdHandle(STD_OUTPUT_HANDLE, file);
  File output = OpenStandardStream(StandardStream::kOutput);
  SetStdHandle(STD_OUTPUT_HANDLE, old_output);

  EXPECT_FALSE(output.is_console());
  const uint16_t saved = SetConsoleAttribute(output, 10);
  EXPECT_EQ(kOk, WriteToFile(output, "\x01\x1B[2J\x8D\xA0\r\n"));
  RestoreConsoleAttribute(output, saved);
  EXPECT_EQ(kOk, CloseFile(output));  // borrowed: stays open
  CloseHandle(file);
  EXPECT_EQ("\x01\x1B[2J\x8D\xA0\r\n", dir.Read("out.txt"));
}

}  // namespace
}  // namespace edge
