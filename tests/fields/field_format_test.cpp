/*
 * Checks the text that FormatField builds for a field from the screen record. A test fills the
 * record, installs a one-field table and selects the field, because FormatField works on the
 * selected field and leaves its result in Fields.Template. Numeric fields get one column more than
 * their width, for the sign; text fields get exactly their width.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "field_fixture.h"
#include "fields/field_display.h"
#include "fields/field_table.h"
#include "storage/rec_ctx.h"

using fields::Fields;

namespace {
// The record is shared between tests, so numbers and text are both reset. The text is blanked
// rather than zeroed, with a terminator in its last byte.
void ClearScreenRecord() {
  storage::SelRec(storage::ScrRec);
  std::memset(storage::ScrRec.Val, 0, sizeof(int32_t) * storage::ScrRec.NVal);
  std::memset(storage::ScrRec.Txt, ' ', storage::kTextSize - 1);
  storage::ScrRec.Txt[storage::kTextSize - 1] = '\0';
}
}  // namespace

TEST(FormatField, NumericFieldsByFormAndValue) {
  // Nine columns hold at most 9,999,999 with its separators, so 25004950 overflows although its
  // eight digits alone would fit. With width 8 there is no room for a second comma, and 1234567
  // appears as 1234,567.
  const struct {
    int type, width;
    int32_t value;
    fields::FieldForm form;
    const char* text;
    int overflow;
  } cases[] = {
      {1, 9, 0, fields::kEditForm, "          ", 0},  // zero edits as an empty field
      {1, 9, 0, fields::kDisplayForm, "        0 ", 0},
      {12, 9, 0, fields::kEditForm, "          ", 0},
      {12, 9, 0, fields::kDisplayForm, "      .00 ", 0},
      {12, 10, 123456, fields::kEditForm, "  1,234.56 ", 0},
      {12, 9, -5, fields::kDisplayForm, "      .05-", 0},
      {1, 8, 1234567, fields::kDisplayForm, "1234,567 ", 0},
      // Too wide for the field: asterisks, the sign column kept.
      {10, 3, -1234, fields::kDisplayForm, "***-", 1},
      {1, 9, 25004950, fields::kDisplayForm, "********* ", 1},
      {1, 9, 25004950, fields::kEditForm, "********* ", 1},
      {1, 9, 9999999, fields::kDisplayForm, "9,999,999 ", 0},  // the widest that fits
      {1, 9, -9999999, fields::kDisplayForm, "9,999,999-", 0},
      {14, 9, 12345678, fields::kDisplayForm, "1234.5678 ", 0},
      {14, 9, 123456789, fields::kDisplayForm, "********* ", 1},
  };
  for (const auto& c : cases) {
    ClearScreenRecord();
    const auto t = PackFields({{5, 10, c.width, c.type, 7}});
    UseFields(t);
    storage::ScrRec.Val[7] = c.value;
    fields::SelectField(1);
    EXPECT_EQ(fields::FormatField(c.form), c.overflow) << c.type << "/" << c.width << " " << c.value;
    EXPECT_EQ(std::string(Fields.Template), c.text) << c.type << "/" << c.width << " " << c.value;
  }
}

TEST(FormatField, TextFieldsShowTheStringPart) {
  ClearScreenRecord();
  // Nine characters are stored for a field of width 8, so the X must not appear. Subscript 21
  // counts from 1 and therefore starts at Txt + 20.
  std::memcpy(storage::ScrRec.Txt + 20, "12/31/88X", 9);
  for (int type : {0, 2, 3, 7, 8, 9, 25}) {
    const auto t = PackFields({{5, 10, 8, type, 21}});
    UseFields(t);
    fields::SelectField(1);
    for (fields::FieldForm form : {fields::kEditForm, fields::kDisplayForm}) {
      EXPECT_EQ(fields::FormatField(form), 0);
      EXPECT_STREQ(Fields.Template, "12/31/88") << type;
    }
  }
}

TEST(FormatField, SubscriptBeyondTheNumbersReadsAsZero) {
  ClearScreenRecord();
  const auto t = PackFields({{5, 10, 5, 1, 300}});
  UseFields(t);
  fields::SelectField(1);
  // The display form is used because the edit form shows zero as blanks, which would not prove
  // that a zero was read.
  fields::FormatField(fields::kDisplayForm);
  EXPECT_STREQ(Fields.Template, "    0 ");
}
