/*
 * Tests the two operator notes. NoteOnFailure is driven by a table of failures: each place must
 * yield the label and path SubjectOf picks for it, and a meaning that is either edge::ErrorMeaning
 * of the OS code or a fixed text for conversion and registry failures. Failures of the console,
 * and list failures when the list came from standard input, must yield no note. NoteSearchText is
 * checked on a file stream, where it must write nothing even with words after the search text.
 */
#include "airtally/operator_notes.h"

#include <gtest/gtest.h>

#include "airtally/texts.h"
#include "edge/testing/byte_files.h"
#include "edge/testing/temp_dir.h"

namespace airtally {
namespace {

// "файл не найден", "нет такой папки", "диск переполнен", "ошибка 6" (cp866)
constexpr std::string_view kNotFound = "\xE4\xA0\xA9\xAB \xAD\xA5 \xAD\xA0\xA9\xA4\xA5\xAD";
constexpr std::string_view kNoFolder = "\xAD\xA5\xE2 \xE2\xA0\xAA\xAE\xA9 \xAF\xA0\xAF\xAA\xA8";
constexpr std::string_view kDiskFull = "\xA4\xA8\xE1\xAA \xAF\xA5\xE0\xA5\xAF\xAE\xAB\xAD\xA5\xAD";
constexpr std::string_view kError6 = "\xAE\xE8\xA8\xA1\xAA\xA0 6";

// Each failure's note names what its place was working on.
TEST(NoteOnFailureTest, NamesTheFileOrFolderAndTheMeaning) {
  ListedLogs logs;
  logs.last_path = "D:\\AIR\\conout$.log";
  const std::string report = "C:\\Desk\\\xCE\xF2\xF7\xB8\xF2_\xD0\xC5\xCA\xCB\xC0\xCC\xC0.xls";
  const std::string summary = "C:\\Desk\\\xCE\xF2\xF7\xB8\xF2_.xls";
  // Codes 2, 3 and 112 map to their own wordings through kErrorWords, while 6 has none and falls
  // back to the numbered form kError6.
  const struct {
    Failure failure;
    std::string_view label, path, meaning;
  } cases[] = {
      {InOutFailure(2, kPlaceOpenList), kNoteList, "list.txt", kNotFound},
      {InOutFailure(6, kPlaceReadList), kNoteList, "list.txt", kError6},
      {InOutFailure(6, kPlaceReadLog), kNoteLog, logs.last_path, kError6},
      {InOutFailure(6, kPlaceCloseLog), kNoteLog, logs.last_path, kError6},
      {ConvertFailure("1x", kPlaceConvert), kNoteLog, logs.last_path, kNoteBadDuration},
      {RegistryFailure("Desktop", kPlaceDesktop), kNoteDesktop, "", kNoteNoPath},
      {InOutFailure(3, kPlaceCreateReport, report), kNoteReport, report, kNoFolder},
      {InOutFailure(112, kPlaceWriteReport, report), kNoteReport, report, kDiskFull},
      {InOutFailure(3, kPlaceCreateSummary, summary), kNoteSummary, summary, kNoFolder},
      {InOutFailure(112, kPlaceCloseSummary, summary), kNoteSummary, summary, kDiskFull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failure.address);
    // The same list name goes to every case, but only the three list places use it; report and
    // summary paths come from the failure's own subject.
    const auto note = NoteOnFailure(c.failure, "list.txt", logs);
    ASSERT_TRUE(note.has_value());
    EXPECT_EQ(c.label, note->label);
    EXPECT_EQ(c.path, note->path);
    EXPECT_EQ(c.meaning, note->meaning);
  }
}

// The console's own failures, and a list read from it, name no file.
TEST(NoteOnFailureTest, NoneForTheConsole) {
  const ListedLogs logs;
  for (const Failure& failure : {InOutFailure(6, kPlacePrompt), InOutFailure(6, kPlaceAnswer),
                                 InOutFailure(232, kPlaceLogEcho), InOutFailure(6, kPlaceEnterRead),
                                 InOutFailure(3, kPlaceStart)}) {
    SCOPED_TRACE(failure.address);
    EXPECT_FALSE(NoteOnFailure(failure, "list.txt", logs).has_value());
  }
  // An empty list name means the list was read from standard input, so even a list failure names
  // no file.
  EXPECT_FALSE(NoteOnFailure(InOutFailure(6, kPlaceReadList), "", logs).has_value());
}

// A file or a pipe gets today's bytes: no word of the text searched.
TEST(NoteSearchTextTest, AFileGetsNothing) {
  edge::test_support::TempDir dir;
  edge::test_support::CapturedOutput output(dir);
  // The capture is a file, so is_console() is false and the call returns an empty Failure before
  // writing, although four arguments would otherwise call for a note.
  EXPECT_FALSE(NoteSearchText({"airtally", "list.txt", "Bank", "Zarya"}, output.stream()));
  EXPECT_EQ("", output.Bytes());
}

}  // namespace
}  // namespace airtally
