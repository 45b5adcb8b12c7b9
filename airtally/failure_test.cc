/*
 * Checks the texts of failure reports. It covers the I/O messages by system code, the full stop
 * that ExceptionReport adds only when it is missing, and the code page 866 conversion. It also
 * checks that the report built without memory matches the one built with strings.
 */
#include "airtally/failure.h"

#include <gtest/gtest.h>

#include "edge/code_pages.h"

namespace airtally {
namespace {

TEST(FailureTest, InOutMessages) {
  const struct {
    edge::OsError code;
    const char* message;
  } cases[] = {{2, "File not found"},     {3, "Invalid filename"}, {4, "Too many open files"},
               {5, "File access denied"}, {32, "I/O error 32"},    {112, "I/O error 112"},
               {206, "I/O error 206"}};
  // Codes other than 2 to 5 show their number.
  for (const auto& c : cases) EXPECT_EQ(c.message, InOutErrorMessage(c.code));
}

TEST(FailureTest, ExceptionReportAddsFullStopOnce) {
  EXPECT_EQ("Exception EInOutError in module airtally.exe at 00408A3C.\r\nFile not found.\r\n\r\n",
            ExceptionReport("EInOutError", "airtally.exe", 0x00408A3C, "File not found"));
  EXPECT_EQ("Exception E in module m at 0000000F.\r\nDone.\r\n\r\n",
            ExceptionReport("E", "m", 15, "Done."));
}

TEST(FailureTest, OutOfMemoryReportMadeWithoutMemoryIsTheReport) {
  const auto report = [](std::string_view module) {
    return edge::Cp1251ToCp866(
        ExceptionReport("EOutOfMemory", module, kPlaceOutOfMemory, "Out of memory"));
  };
  // These are an ASCII name, a name with high bytes and an empty name.
  for (const std::string& module :
       {std::string("airtally.exe"), std::string("\xFD\xF4\xE8\xF0.exe"), std::string()}) {
    SCOPED_TRACE(module);
    EXPECT_EQ(report(module), OutOfMemoryReport(module).text());
  }
  // A 1000-byte name must be cut to kMaxPathBytes, exactly as the string-built report cuts it.
  const std::string long_name(1000, 'a');
  EXPECT_EQ(report(long_name.substr(0, edge::kMaxPathBytes)), OutOfMemoryReport(long_name).text());
}

TEST(FailureTest, ReportIsInCodePage866) {
  // The field СС and the module эфир.exe in Windows-1251.
  EXPECT_EQ(
      "Exception EConvertError in module \xED\xE4\xA8\xE0.exe at 00408C2C.\r\n"
      "'\x91\x91' is not a valid integer value.\r\n\r\n",
      FailureReport(ConvertFailure("\xD1\xD1", kPlaceConvert), "\xFD\xF4\xE8\xF0.exe"));
}

}  // namespace
}  // namespace airtally
