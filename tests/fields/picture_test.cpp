/*
 * Checks the two halves of number formatting: FieldPicture builds a picture from a field's type
 * and width, and FormatPicture fills a picture with a value. Digits go in from the right, and
 * Fields.Overflow tells whether some did not fit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "fields/field_table.h"
#include "fields/picture.h"

using fields::Fields;

TEST(FormatPicture, Cases) {
  // A # place stays blank when no digit reaches it, while a 0 place prints a zero. On overflow the
  // low digits remain: 12345 in ##0- gives 345 with the flag set. A dollar sign moves up against
  // the first digit. INT32_MIN is included because its magnitude, 2147483648, has no positive
  // 32-bit counterpart.
  const struct {
    const char* picture;
    int32_t value;
    const char* result;
    int overflow;
  } cases[] = {
      {"###,###,##0-", 1234567, "  1,234,567 ", 0},
      {"###,###,##0-", -1234, "      1,234-", 0},
      {"###,###,##0-", 0, "          0 ", 0},
      {"###,###.00-", 123456, "  1,234.56 ", 0},
      {"###,###.00-", -5, "       .05-", 0},
      {"00/00/00", 70488, "07/04/88", 0},
      {"00000-", 42, "00042 ", 0},
      {"00000-", -42, "00042-", 0},
      {"##,##0>", -1234, "<1,234>", 0},
      {"##,##0>", 1234, " 1,234 ", 0},
      {"#,##0>", -1234, "1,234>", 0},
      {"$###,##0", 1234, "  $1,234", 0},
      {"$###,##0", 123456, "$123,456", 0},
      {"-$##,##0", -1234, " -$1,234", 0},
      {"-$##,##0", 1234, "  $1,234", 0},
      {"##0-", 12345, "345 ", 1},
      {"##0-", 999, "999 ", 0},
      {"##0-", -1000, "000-", 1},
      {"####", 0, "    ", 0},
      {"Page ##0", 7, "Page   7", 0},
      {"", 5, "", 1},
      {"###,###,###,##0-", INT32_MAX, "  2,147,483,647 ", 0},
      {"###,###,###,##0-", INT32_MIN, "  2,147,483,648-", 0},
      {"##0-", INT32_MIN, "648-", 1},
  };
  for (const auto& c : cases) {
    const std::string got = fields::FormatPicture(c.picture, c.value);
    EXPECT_EQ(got, c.result) << c.picture << " " << c.value;
    EXPECT_EQ(Fields.Overflow, c.overflow) << c.picture << " " << c.value;
  }
}

TEST(FormatPicture, OverlongPictureIsCutToEightyCharacters) {
  const std::string picture(100, '0');
  const std::string got = fields::FormatPicture(picture.c_str(), 12);
  EXPECT_EQ(got.size(), 80u);
  // The value lines up with the end of the shortened picture, so its last digits are not lost with
  // the cut.
  EXPECT_EQ(got.substr(78), "12");
}

TEST(FieldPicture, ByTypeAndWidth) {
  // The width leaves out the trailing sign place. Types from 10 up carry type minus 10 decimals:
  // 12 has two and 19 has nine. A comma that would come first becomes a digit place, as in
  // ####,##0- for width 8. Whole numbers stop at nine digit places, even for width 40.
  const struct {
    int type, width;
    const char* picture;
  } cases[] = {
      {1, 3, "##0-"},          {1, 4, "###0-"},         {1, 8, "####,##0-"},
      {1, 9, "#,###,##0-"},    {1, 11, "###,###,##0-"}, {10, 6, "##,##0-"},
      {12, 9, "##,###.00-"},   {12, 10, "###,###.00-"}, {14, 9, "####.0000-"},
      {11, 4, "##.0-"},        {19, 10, ".000000000-"}, {1, 1, "0-"},
      {12, 14, "###,###,###.00-"}, {1, 40, "###,###,##0-"},
  };
  for (const auto& c : cases) {
    char out[fields::kPictureSize];
    fields::FieldPicture(out, c.type, c.width);
    EXPECT_STREQ(out, c.picture) << "type " << c.type << " width " << c.width;
  }
}

TEST(FieldPicture, WholeAmountInNarrowFieldUsesTheSeparatorAsDigit) {
  char out[fields::kPictureSize];
  fields::FieldPicture(out, 1, 8);
  // All seven digits fit because the place of the second comma holds the 1.
  EXPECT_EQ(std::string(fields::FormatPicture(out, 1234567)), "1234,567 ");
  EXPECT_EQ(Fields.Overflow, 0);
}
