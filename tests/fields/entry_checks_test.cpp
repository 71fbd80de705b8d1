/*
 * Checks the parsing of typed amounts and dates, which report failure in different ways.
 * ParseAmount returns the scaled number and signals a bad entry through the shared Loop.ErrMsg, so
 * that pointer must be null before a call. CheckDate answers with its return value, writes the
 * normal form to an output buffer and leaves Loop.ErrMsg alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/loop_state.h"
#include "fields/entry_checks.h"

using core::Loop;

TEST(ParseAmount, Cases) {
  // The result is a whole number scaled by the decimals: 12.5 with two decimals gives 1250, and an
  // empty entry gives 0. More than nine digits is an invalid integer even where the value would
  // fit 32 bits, as with 1234567890. The scaled limit lies between 21474836, which gives
  // 2147483600, and 21474837, which would exceed 2147483647.
  const struct {
    const char* text;
    int decimals;
    int32_t value;      // checked only for good numbers
    const char* error;  // null: good
  } cases[] = {
      {"", 0, 0, nullptr},
      {"0", 0, 0, nullptr},
      {"1234", 0, 1234, nullptr},
      {" 1 2\t3 ", 0, 123, nullptr},
      {"12.5", 2, 1250, nullptr},
      {"1234.56", 2, 123456, nullptr},
      {"1234", 2, 123400, nullptr},
      {".5", 1, 5, nullptr},
      {"-7", 0, -7, nullptr},
      {"7-", 0, -7, nullptr},
      {"-12.34", 2, -1234, nullptr},
      {"12.34-", 2, -1234, nullptr},
      {"999999999", 0, 999999999, nullptr},
      {"9999999.99", 2, 999999999, nullptr},
      {"21474836", 2, 2147483600, nullptr},
      {"-21474836", 2, -2147483600, nullptr},
      {"1234.567", 2, 0, "INVALID INTEGER"},
      {"1,234", 0, 0, "INVALID INTEGER"},
      {"1.2.3", 2, 0, "INVALID INTEGER"},
      {"-7-", 0, 0, "INVALID INTEGER"},
      {"12a", 0, 0, "INVALID INTEGER"},
      {"abc", 0, 0, "INVALID INTEGER"},
      {"1.5", 0, 0, "INVALID INTEGER"},
      {"1234567890", 0, 0, "INVALID INTEGER"},
      {"12345678901234567890123", 0, 0, "INVALID INTEGER"},
      {"--7", 0, 0, "INVALID INTEGER"},
      // Nine digits fit, but not once scaled to two decimals.
      {"21474837", 2, 0, fields::kNumberTooLarge},
      {"21474837-", 2, 0, fields::kNumberTooLarge},
      {"99999999", 2, 0, fields::kNumberTooLarge},
      {"-99999999", 2, 0, fields::kNumberTooLarge},
      {"999999999", 1, 0, fields::kNumberTooLarge},
      {"1", 9, 1000000000, nullptr},
      {"3", 9, 0, fields::kNumberTooLarge},
  };
  for (const auto& c : cases) {
    char text[64];
    // A writable copy is needed because ParseAmount removes blanks from the text it is given.
    std::strcpy(text, c.text);
    Loop.ErrMsg = nullptr;
    const int32_t v = fields::ParseAmount(text, c.decimals);
    if (c.error == nullptr) {
      EXPECT_EQ(Loop.ErrMsg, nullptr) << c.text;
      EXPECT_EQ(v, c.value) << c.text;
    } else {
      // Stops here if no message was set, since the string comparison below needs one.
      ASSERT_NE(Loop.ErrMsg, nullptr) << c.text;
      EXPECT_STREQ(Loop.ErrMsg, c.error) << c.text;
    }
  }
  // The last cases leave a message behind; clearing it keeps the shared pointer from affecting
  // other tests.
  Loop.ErrMsg = nullptr;
}

TEST(ParseAmount, RemovesBlanksInPlace) {
  char text[] = " 1 2\t.5 ";
  Loop.ErrMsg = nullptr;
  fields::ParseAmount(text, 1);
  EXPECT_STREQ(text, "12.5");
}

TEST(CheckDate, Cases) {
  // Without slashes the digits are read as MMDDYY with an optional leading zero, so 70488 is
  // 07/04/88. February 29 passes for years 88 and 00 but not 89. Lenient mode accepts words and
  // other numbers, yet still refuses 02/30/88, which has the form of a date.
  const struct {
    const char* typed;
    int lenient;
    int good;
    const char* output;  // null: output untouched
  } cases[] = {
      {"123188", 0, 1, "12/31/88"},
      {"12/31/88", 0, 1, "12/31/88"},
      {"70488", 0, 1, "07/04/88"},
      {"1/2/88", 0, 1, "01/02/88"},
      {" 1 / 2 / 88 ", 0, 1, "01/02/88"},
      {"2/29/88", 0, 1, "02/29/88"},
      {"2/29/00", 0, 1, "02/29/00"},
      {"2/28/89", 0, 1, "02/28/89"},
      {"2/29/89", 0, 0, nullptr},
      {"13/01/88", 0, 0, nullptr},
      {"0/01/88", 0, 0, nullptr},
      {"4/31/88", 0, 0, nullptr},
      {"4/30/88", 0, 1, "04/30/88"},
      {"12/0/88", 0, 0, nullptr},
      {"12/31/-1", 0, 0, nullptr},
      {"12/-1/88", 0, 0, nullptr},
      {"12/31", 0, 0, nullptr},
      {"12/x/88", 0, 0, nullptr},
      {"123288", 0, 0, nullptr},
      {"", 0, 0, nullptr},
      {"VARIOUS", 0, 0, nullptr},
      // More than six digits or a sign would be shown as another date.
      {"01011988", 0, 0, nullptr},
      {"-10188", 0, 0, nullptr},
      // Lenient: words and numbers that are no MMDDYY stay as typed.
      {"VARIOUS", 1, 1, nullptr},
      {"1985", 1, 1, nullptr},
      {"1234567", 1, 1, nullptr},
      {"123188", 1, 1, "12/31/88"},
      {"02/30/88", 1, 0, nullptr},
      {"12/31/88", 1, 1, "12/31/88"},
  };
  for (const auto& c : cases) {
    char out[16];
    // The marker shows whether the output was written. A result of 1 does not promise that: in
    // lenient mode VARIOUS is good, but the buffer stays as it was, so a caller must keep the
    // typed text.
    std::strcpy(out, "untouched");
    Loop.ErrMsg = nullptr;
    EXPECT_EQ(fields::CheckDate(out, c.typed, c.lenient), c.good)
        << c.typed << " lenient " << c.lenient;
    EXPECT_STREQ(out, c.output != nullptr ? c.output : "untouched") << c.typed;
    EXPECT_EQ(Loop.ErrMsg, nullptr) << c.typed;
  }
}

TEST(CheckDate, KeepsAMessageAlreadySet) {
  char out[16];
  // An accepted entry must not clear a message that was set before the call.
  Loop.ErrMsg = "EARLIER";
  EXPECT_EQ(fields::CheckDate(out, "VARIOUS", 1), 1);
  EXPECT_STREQ(Loop.ErrMsg, "EARLIER");
  Loop.ErrMsg = nullptr;
}
