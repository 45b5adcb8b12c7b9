/*
 * Checks the report line's form (decimal code, the place's address text, then CR LF) and that
 * FailureReport matches the ready-made out-of-memory text exactly.
 */
#include "clipweld/failure.h"

#include <gtest/gtest.h>

namespace clipweld {
namespace {

TEST(FailureTest, RuntimeErrorLines) {
  EXPECT_EQ("Runtime error 2 at 00403A48\r\n", FailureReport(InOutFailure(2, kPlaceOpenList)));
  EXPECT_EQ(FailureReport(InOutFailure(kOutOfMemoryError, kPlaceOutOfMemory)), kOutOfMemoryReport);
}

}  // namespace
}  // namespace clipweld
