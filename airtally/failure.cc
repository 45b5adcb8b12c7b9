// Failures and their report texts.
#include "airtally/failure.h"

#include "edge/code_address.h"
#include "edge/code_pages.h"

namespace airtally {

// A kOk code gives an empty Failure, so callers can pass any call's result through and test it as
// a bool.
Failure InOutFailure(edge::OsError code, Place place, std::string_view subject) {
  if (code == edge::kOk) return {};
  return {FailureKind::kInOut, code, {}, place, std::string(subject)};
}

Failure ConvertFailure(std::string_view field, Place place) {
  return {FailureKind::kConvert, edge::kOk, std::string(field), place, {}};
}

Failure RegistryFailure(std::string_view value_name, Place place) {
  return {FailureKind::kRegistry, edge::kOk, std::string(value_name), place, {}};
}

// Each byte of the name is converted on its own, and the fixed texts are ASCII, so the result
// matches FailureReport's conversion of ExceptionReport.
OutOfMemoryReport::OutOfMemoryReport(std::string_view module) {
  // ExceptionReport's lines, put together without a string.
  Append("Exception EOutOfMemory in module ");
  for (char c : module.substr(0, edge::kMaxPathBytes)) {
    text_[size_++] = edge::Cp1251ByteToCp866(c);
  }
  Append(" at ");
  const uint32_t address = kPlaceOutOfMemory;
  // Eight hex digits, most significant first, from a shift of 28 down to 0 in steps of 4. For
  // example, 0x00402C4A gives "00402C4A".
  for (int shift = 28; shift >= 0; shift -= 4) {
    text_[size_++] = "0123456789ABCDEF"[(address >> shift) & 0xF];
  }
  // The message already ends in a full stop, as ExceptionReport would leave it.
  Append(".\r\nOut of memory.\r\n\r\n");
}

void OutOfMemoryReport::Append(std::string_view bytes) {
  for (char c : bytes) text_[size_++] = c;
}

std::string InOutErrorMessage(edge::OsError code) {
  switch (code) {
    case edge::kErrorFileNotFound:
      return "File not found";
    case edge::kErrorPathNotFound:
      return "Invalid filename";
    case edge::kErrorTooManyOpenFiles:
      return "Too many open files";
    case edge::kErrorAccessDenied:
      return "File access denied";
    default:
      return "I/O error " + std::to_string(code);
  }
}

std::string ExceptionReport(std::string_view kind, std::string_view module, uint32_t address,
                            std::string_view message) {
  std::string report = "Exception ";
  report.append(kind).append(" in module ").append(module);
  report.append(" at ").append(edge::CodeAddressText(address)).append(".\r\n");
  report.append(message);
  // "Done." is kept as it is, while "File not found" and an empty message get one full stop.
  if (message.empty() || message.back() != '.') report.push_back('.');
  report.append("\r\n\r\n");
  return report;
}

namespace {

// kNone and kInOut both fall to the default, EInOutError, with the code's message.
std::string Report(const Failure& failure, std::string_view module) {
  switch (failure.kind) {
    case FailureKind::kConvert:
      return ExceptionReport("EConvertError", module, failure.address,
                             "'" + failure.text + "' is not a valid integer value");
    case FailureKind::kRegistry:
      return ExceptionReport("ERegistryException", module, failure.address,
                             "Invalid data type for '" + failure.text + "'");
    default:
      return ExceptionReport("EInOutError", module, failure.address,
                             InOutErrorMessage(failure.code));
  }
}

}  // namespace

std::string FailureReport(const Failure& failure, std::string_view module) {
  // The report's own texts are ASCII, which the conversion keeps.
  return edge::Cp1251ToCp866(Report(failure, module));
}

}  // namespace airtally
