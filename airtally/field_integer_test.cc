/*
 * Checks ParseFieldInteger three ways: listed accepted fields with their values, listed refused
 * fields, and every field of at most two bytes against test_support::PlainFieldValue. The output
 * starts at a sentinel (-99 or 12345), so a refused field is seen to leave it unchanged.
 */
#include "airtally/field_integer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "airtally/testing/plain_rules.h"

namespace airtally {
namespace {

TEST(FieldIntegerTest, AcceptedForms) {
  const struct {
    const char* field;
    int64_t value;
  } cases[] = {{"00", 0},  {"07", 7},  {"59", 59}, {" 5", 5},  {"+5", 5},
               {"-5", -5}, {"$F", 15}, {"xA", 10}, {"Xf", 15}, {"$0", 0}};
  for (const auto& c : cases) {
    // -99 is none of the accepted values, so a parse that reports success but writes nothing is
    // caught.
    int64_t value = -99;
    EXPECT_TRUE(ParseFieldInteger(c.field, &value)) << c.field;
    EXPECT_EQ(c.value, value) << c.field;
  }
}

TEST(FieldIntegerTest, RefusedForms) {
  for (const char* field :
       {"5 ", "  ", "ab", "1a", "$ ", "$G", "x ", "- ", " +", "+-", "0x", "", "\xD0\xE5", "1:"}) {
    int64_t value = -99;
    EXPECT_FALSE(ParseFieldInteger(field, &value)) << field;
    // A refused field must leave the output as it was.
    EXPECT_EQ(-99, value);
  }
}

// Every field of at most two bytes, 65,793 in all, against the reference.
TEST(FieldIntegerTest, EveryShortFieldAgreesWithTheReference) {
  std::vector<std::string> fields = {""};
  for (int first = 0; first < 256; ++first) {
    fields.push_back(std::string(1, static_cast<char>(first)));
    for (int second = 0; second < 256; ++second) {
      fields.push_back({static_cast<char>(first), static_cast<char>(second)});
    }
  }
  for (const std::string& field : fields) {
    int64_t value = 12345;
    const bool parsed = ParseFieldInteger(field, &value);
    const std::optional<int64_t> expected = test_support::PlainFieldValue(field);
    ASSERT_EQ(expected.has_value(), parsed) << testing::PrintToString(field);
    // On refusal the expected value falls back to the 12345 sentinel, so the output must still
    // hold it.
    ASSERT_EQ(expected.value_or(12345), value) << testing::PrintToString(field);
  }
}

}  // namespace
}  // namespace airtally
