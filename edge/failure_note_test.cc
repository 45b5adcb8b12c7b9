/*
 * Checks that ErrorMeaning gives the eight common errors their own words and numbers the rest
 * after the error word. It also checks that WriteFailureNote leaves a captured file untouched,
 * since a file is not a console.
 */
#include "edge/failure_note.h"

#include <gtest/gtest.h>

#include "edge/testing/byte_files.h"
#include "edge/testing/temp_dir.h"

namespace edge {
namespace {

TEST(FailureNoteTest, ErrorMeaningNamesTheCommonErrorsAndNumbersTheRest) {
  // The initializers follow the order of the fields of ErrorWords; "error " ends in a space, so a
  // numbered error reads "error 6".
  const ErrorWords words = {"not found", "no folder", "denied",   "not ready", "in use",
                            "disk full", "bad name",  "too long", "error "};
  const struct {
    OsError code;
    std::string_view meaning;
  } cases[] = {
      {kErrorFileNotFound, "not found"},  {kErrorPathNotFound, "no folder"},
      {kErrorAccessDenied, "denied"},     {kErrorNotReady, "not ready"},
      {kErrorSharingViolation, "in use"}, {kErrorDiskFull, "disk full"},
      {kErrorInvalidName, "bad name"},    {kErrorFilenameTooLong, "too long"},
      {kErrorInvalidHandle, "error 6"},   {kErrorNoData, "error 232"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(c.meaning, ErrorMeaning(c.code, words));
  }
}

// A file or a pipe keeps the report alone.
TEST(FailureNoteTest, AFileGetsNoNote) {
  test_support::TempDir dir;
  test_support::CapturedOutput output(dir);
  // The captured stream is not a console, so even a full note is dropped and no bytes appear.
  WriteFailureNote(output.file(), {"  List", "a.txt", "not found"});
  EXPECT_EQ("", output.Bytes());
}

}  // namespace
}  // namespace edge
