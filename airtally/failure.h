// What ends a run of airtally early, and the report it leaves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "edge/platform.h"

namespace airtally {

// Code addresses shown in the error report: one per place that can fail, so
// that a report tells where the run stopped.
enum Place : uint32_t {
  kPlaceStart = 0x00408A00,
  kPlacePrompt = 0x00408A10,
  kPlaceAnswer = 0x00408A24,
  kPlaceSearchNote = 0x00408A30,
  kPlaceOpenList = 0x00408A3C,
  kPlaceReadList = 0x00408A58,
  kPlaceCloseList = 0x00408A70,
  kPlaceLogEcho = 0x00408B14,
  kPlaceReadLog = 0x00408B30,
  kPlaceCloseLog = 0x00408B4C,
  kPlaceSkippedCount = 0x00408B68,
  kPlaceTakeEcho = 0x00408C08,
  kPlaceConvert = 0x00408C2C,
  kPlaceListing = 0x00409110,
  kPlaceEnterPrompt = 0x00409134,
  kPlaceEnterRead = 0x00409150,
  kPlaceDesktop = 0x0040916C,
  kPlaceCreateReport = 0x00409210,
  kPlaceWriteReport = 0x00409238,
  kPlaceCloseReport = 0x00409260,
  kPlaceSummaryLine = 0x00409314,
  kPlaceSummaryEcho = 0x00409340,
  kPlaceCreateSummary = 0x00409384,
  kPlaceWriteSummary = 0x004093A8,
  kPlaceCloseSummary = 0x004093CC,
  kPlaceFlush = 0x00408F90,
  kPlaceOutOfMemory = 0x00402C4A,
};

enum class FailureKind { kNone, kInOut, kConvert, kRegistry };

// Empty (kNone) when the step succeeded; tests as false then.
struct Failure {
  FailureKind kind = FailureKind::kNone;
  edge::OsError code = edge::kOk;  // kInOut: the system error code
  std::string text;                // kConvert: the field; kRegistry: the value name
  uint32_t address = 0;
  // The file the failed operation was about, where the failing step knew it
  // (the report and the summary file), for the note a console shows.
  std::string subject;

  explicit operator bool() const { return kind != FailureKind::kNone; }
};

// A failed file or console operation on `subject`, when the caller names
// one; no failure when `code` is kOk.
Failure InOutFailure(edge::OsError code, Place place, std::string_view subject = {});
// A duration field that is no integer.
Failure ConvertFailure(std::string_view field, Place place);
// A registry value of the wrong type.
Failure RegistryFailure(std::string_view value_name, Place place);

// The report that memory ran out, wherever that was, for the program's file
// name `module` (Windows-1251), made in storage of its own: when memory has
// run out, none can be had to make it. Its text is an ExceptionReport of
// EOutOfMemory at kPlaceOutOfMemory in code page 866, as every report is,
// the module name cut to the file-name limit.
class OutOfMemoryReport {
 public:
  explicit OutOfMemoryReport(std::string_view module);
  std::string_view text() const { return {text_.data(), size_}; }

 private:
  void Append(std::string_view bytes);

  // The fixed texts and a module name of edge::kMaxPathBytes.
  std::array<char, 2 * edge::kMaxPathBytes> text_;
  size_t size_ = 0;
};

// The message for a failed file or console operation: "File not found" (2),
// "Invalid filename" (3), "Too many open files" (4), "File access denied"
// (5), otherwise "I/O error N".
std::string InOutErrorMessage(edge::OsError code);

// The error report: "Exception " + kind + " in module " + module + " at " +
// eight hex digits + ".", the message with a full stop unless it has one,
// and an empty line; CR LF line ends.
std::string ExceptionReport(std::string_view kind, std::string_view module, uint32_t address,
                            std::string_view message);

// The whole text written to standard error for `failure`, in code page 866:
// the program's file name `module` and the message arrive in Windows-1251
// and keep their case.
std::string FailureReport(const Failure& failure, std::string_view module);

}  // namespace airtally
