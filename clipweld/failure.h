// What ends a run of clipweld early, and the report it leaves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "edge/code_address.h"
#include "edge/platform.h"

namespace clipweld {

// Code addresses shown in the run-time error line: one per place that can
// fail, so that a report tells where the run stopped.
enum Place : uint32_t {
  kPlaceStart = 0x00403A08,
  kPlaceCreateScript = 0x00403A1C,
  kPlaceOpenList = 0x00403A48,
  kPlaceReadList = 0x00403A7D,
  kPlaceWriteScript = 0x00403B12,
  kPlaceEcho = 0x00403B40,
  kPlaceEndOfList = 0x00403C05,
  kPlaceCloseScript = 0x00403C31,
  kPlaceCloseList = 0x00403C4E,
  kPlaceCloseProgram = 0x00403D27,
  kPlaceOutOfMemory = 0x00402A1E,
};

// A failed file or console operation: the system error code, which is also
// the exit code, and where it happened. Empty (tests as false) on success.
struct Failure {
  edge::OsError code = edge::kOk;
  Place place = kPlaceCreateScript;

  explicit operator bool() const { return code != edge::kOk; }
};

// No failure when `code` is kOk.
inline Failure InOutFailure(edge::OsError code, Place place) { return {code, place}; }

// Memory ran out: the run-time error of a failed allocation.
inline constexpr edge::OsError kOutOfMemoryError = 203;

// FailureReport of running out of memory, ready before memory runs out.
inline constexpr std::string_view kOutOfMemoryReport = "Runtime error 203 at 00402A1E\r\n";

// The whole text written to standard output for `failure`: the run-time
// error line "Runtime error N at XXXXXXXX" and CR LF.
inline std::string FailureReport(const Failure& failure) {
  return "Runtime error " + std::to_string(failure.code) + " at " +
         edge::CodeAddressText(failure.place) + "\r\n";
}

}  // namespace clipweld
