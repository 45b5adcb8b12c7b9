#include "airtally/log_echo.h"

#include <gtest/gtest.h>

#include "edge/testing/byte_files.h"
#include "edge/testing/temp_dir.h"

namespace airtally {
namespace {

TEST(SkipReasonTest, NamesTheCommonCausesAndNumbersTheRest) {
  struct {
    edge::OsError error;
    std::string_view reason;
  } cases[] = {
      {edge::kErrorFileNotFound, "\xAD\xA5 \xAD\xA0\xA9\xA4\xA5\xAD"},  // "не найден"
      {edge::kErrorPathNotFound, "\xAD\xA5 \xAD\xA0\xA9\xA4\xA5\xAD"},
      {edge::kErrorAccessDenied, "\xAD\xA5\xE2 \xA4\xAE\xE1\xE2\xE3\xAF\xA0"},  // "нет доступа"
      // "занят другой программой"
      {edge::kErrorSharingViolation,
       "\xA7\xA0\xAD\xEF\xE2 \xA4\xE0\xE3\xA3\xAE\xA9 \xAF\xE0\xAE\xA3\xE0\xA0\xAC\xAC\xAE\xA9"},
      // "недопустимое имя"
      {edge::kErrorInvalidName, "\xAD\xA5\xA4\xAE\xAF\xE3\xE1\xE2\xA8\xAC\xAE\xA5 \xA8\xAC\xEF"},
      // "слишком длинный путь"
      {edge::kErrorFilenameTooLong,
       "\xE1\xAB\xA8\xE8\xAA\xAE\xAC \xA4\xAB\xA8\xAD\xAD\xEB\xA9 \xAF\xE3\xE2\xEC"},
      {edge::kErrorTooManyOpenFiles, "\xAE\xE8\xA8\xA1\xAA\xA0 4"},  // "ошибка 4"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(c.reason, SkipReason(c.error));
  }
}

// A file or a pipe gets the bare "* " lines of today, without reasons or a
// count, whatever the opens gave.
TEST(LogEchoTest, AFileGetsTheBareLines) {
  edge::test_support::TempDir dir;
  edge::test_support::CapturedOutput output(dir);
  ListedLogs logs;
  LogEcho echo(output.stream(), logs);
  EXPECT_FALSE(echo.Echo("a.log", edge::kOk));
  EXPECT_FALSE(echo.Echo("\xCB\xEE\xE3.log", edge::kErrorFileNotFound));
  EXPECT_FALSE(echo.Echo("c.log", edge::kErrorSharingViolation));
  EXPECT_FALSE(echo.EchoSkippedCount());
  EXPECT_EQ("* a.log\r\n* \xCB\xEE\xE3.log\r\n* c.log\r\n", output.Bytes());
}

// Whether any log was read, for the warning before ENTER, and the log a
// failed read was about.
TEST(LogEchoTest, CountsTheListedAndTheSkippedLogs) {
  edge::test_support::TempDir dir;
  edge::test_support::CapturedOutput output(dir);
  ListedLogs logs;
  LogEcho echo(output.stream(), logs);
  EXPECT_TRUE(logs.none_read());  // an empty list
  EXPECT_FALSE(echo.Echo("a.log", edge::kErrorFileNotFound));
  EXPECT_TRUE(logs.none_read());
  EXPECT_FALSE(echo.Echo("b.log", edge::kOk));
  EXPECT_FALSE(echo.Echo("c.log", edge::kErrorAccessDenied));
  EXPECT_FALSE(logs.none_read());
  EXPECT_EQ(3, logs.listed);
  EXPECT_EQ(2, logs.skipped);
  EXPECT_EQ("c.log", logs.last_path);
}

}  // namespace
}  // namespace airtally
