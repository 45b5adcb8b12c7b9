/*
 * Checks that NoteOnFailure's label and path follow from the failure's place alone, and that its
 * meaning follows from the error code alone: the same code gives the same wording at any place.
 * Console, start-up and standard-input list failures give no note.
 */
#include "clipweld/failure_note.h"

#include <gtest/gtest.h>

#include "clipweld/texts.h"

namespace clipweld {
namespace {

// "файл не найден", "нет доступа", "диск переполнен" (cp866)
constexpr std::string_view kNotFound = "\xE4\xA0\xA9\xAB \xAD\xA5 \xAD\xA0\xA9\xA4\xA5\xAD";
constexpr std::string_view kDenied = "\xAD\xA5\xE2 \xA4\xAE\xE1\xE2\xE3\xAF\xA0";
constexpr std::string_view kDiskFull = "\xA4\xA8\xE1\xAA \xAF\xA5\xE0\xA5\xAF\xAE\xAB\xAD\xA5\xAD";

// Covers each file place the switch lists: three script places, four list places and the program
// close. Every case passes the same two paths, so only the place decides which one comes back.
TEST(NoteOnFailureTest, NamesTheScriptTheListOrTheProgram) {
  const struct {
    Failure failure;
    std::string_view label, path, meaning;
  } cases[] = {
      {InOutFailure(5, kPlaceCreateScript), kNoteScript, "C:\\VD\\mergevid.vcf", kDenied},
      {InOutFailure(112, kPlaceWriteScript), kNoteScript, "C:\\VD\\mergevid.vcf", kDiskFull},
      {InOutFailure(112, kPlaceCloseScript), kNoteScript, "C:\\VD\\mergevid.vcf", kDiskFull},
      {InOutFailure(2, kPlaceOpenList), kNoteList, "clips.txt", kNotFound},
      {InOutFailure(5, kPlaceReadList), kNoteList, "clips.txt", kDenied},
      {InOutFailure(5, kPlaceEndOfList), kNoteList, "clips.txt", kDenied},
      {InOutFailure(5, kPlaceCloseList), kNoteList, "clips.txt", kDenied},
      {InOutFailure(5, kPlaceCloseProgram), kNoteProgram, "virtualdub.exe", kDenied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failure.place);
    const auto note = NoteOnFailure(c.failure, "C:\\VD\\mergevid.vcf", "clips.txt");
    ASSERT_TRUE(note.has_value());
    EXPECT_EQ(c.label, note->label);
    EXPECT_EQ(c.path, note->path);
    EXPECT_EQ(c.meaning, note->meaning);
  }
}

// The console's own failures, and a list read from it, name no file.
TEST(NoteOnFailureTest, NoneForTheConsole) {
  // kPlaceEcho and kPlaceStart fall to the default case, whatever paths are passed.
  EXPECT_FALSE(NoteOnFailure(InOutFailure(232, kPlaceEcho), "s.vcf", "l.txt").has_value());
  EXPECT_FALSE(NoteOnFailure(InOutFailure(3, kPlaceStart), "s.vcf", "l.txt").has_value());
  // A list place with an empty list name still gives no note: the empty name is checked before the
  // code is looked at.
  EXPECT_FALSE(NoteOnFailure(InOutFailure(6, kPlaceReadList), "s.vcf", "").has_value());
}

}  // namespace
}  // namespace clipweld
