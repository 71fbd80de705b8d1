/*
 * Packs small field tables and checks how the field code reads a packed descriptor and moves the
 * cursor between fields. A test installs its table with UseFields, sets the current field and the
 * sticky column in the shared Fields state, then calls one function and reads that state back.
 * UseFields resets the cursor to field 1 and the sticky column to 0, so starting values must be
 * set after it. Field numbers count from 1 in table order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/keyboard.h"
#include "field_fixture.h"
#include "fields/field_table.h"

using fields::Fields;

TEST(SelectField, DecodesTheStoredDescriptors) {
  // The search key and preparer number of the taxpayer screen, as stored.
  const std::vector<uint8_t> t = {0xA8, 0x31, 0x86, 0x00, 0x07, 0x12,
                                  0x20, 0x2B, 0x82, 0x00, 0x0B, 0x12};
  // Each descriptor is six bytes: two little-endian words and two single bytes. The first word
  // here is 0x31A8: its low 7 bits give column 40, the next 5 give row 3 and the top 4 give
  // CheckCode 3. The second word, 0x0086, gives width 6 in 7 bits and subscript 1 in the other 9.
  UseFields(t);
  fields::SelectField(1);
  EXPECT_EQ(Fields.sel.column, 40);
  EXPECT_EQ(Fields.sel.row, 3);
  EXPECT_EQ(Fields.sel.CheckCode, 3);
  EXPECT_EQ(Fields.sel.width, 6);
  EXPECT_EQ(Fields.sel.subscript, 1);
  // The low two bits of the fifth byte, 0x07, are both set, but only bit 1 reaches entry, which is
  // why it reads 2 and not 3. Bit 2 is upper and the bits above it are the type.
  EXPECT_EQ(Fields.sel.entry, 2);
  EXPECT_EQ(Fields.sel.upper, 1);
  EXPECT_EQ(Fields.sel.type, 0);
  EXPECT_EQ(Fields.sel.required, 0);
  // IsNumeric judges the field last selected, so it must follow SelectField.
  EXPECT_EQ(fields::IsNumeric(), 0);
  fields::SelectField(2);
  EXPECT_EQ(Fields.sel.column, 32);
  EXPECT_EQ(Fields.sel.row, 22);
  EXPECT_EQ(Fields.sel.CheckCode, 2);
  EXPECT_EQ(Fields.sel.width, 2);
  EXPECT_EQ(Fields.sel.type, 1);
  EXPECT_EQ(Fields.sel.upper, 0);
  EXPECT_EQ(fields::IsNumeric(), 1);
}

TEST(SelectField, WideSubscriptsAndRequiredFlag) {
  // Width 127, subscript 511 and check 15 fill their bit ranges completely, so a mask one bit too
  // narrow, or a subscript cut to 8 bits, would show up here. The low bit of the last byte, 0x13,
  // is the required flag; the 0x12 used elsewhere leaves it clear.
  const auto t = PackFields({{21, 79, 127, 19, 511, 1, 0, 15, 0x13}});
  UseFields(t);
  fields::SelectField(1);
  EXPECT_EQ(Fields.sel.row, 21);
  EXPECT_EQ(Fields.sel.column, 79);
  EXPECT_EQ(Fields.sel.width, 127);
  EXPECT_EQ(Fields.sel.subscript, 511);
  EXPECT_EQ(Fields.sel.type, 19);
  EXPECT_EQ(Fields.sel.CheckCode, 15);
  EXPECT_EQ(Fields.sel.entry, 0);  // bit 0 alone does not make it enterable
  EXPECT_EQ(Fields.sel.required, 1);
}

TEST(IsNumeric, ByType) {
  // Type 1 and the types sampled from 10 to 19 are numeric. The neighbours 9 and 20 pin both ends
  // of that range.
  const struct { int type, numeric; } cases[] = {
      {0, 0}, {1, 1}, {2, 0}, {3, 0}, {7, 0}, {8, 0}, {9, 0},
      {10, 1}, {11, 1}, {12, 1}, {19, 1}, {20, 0}, {31, 0}};
  for (const auto& c : cases) {
    const auto t = PackFields({{5, 10, 4, c.type}});
    UseFields(t);
    fields::SelectField(1);
    EXPECT_EQ(fields::IsNumeric(), c.numeric) << "type " << c.type;
  }
}

// A small form:           col 10     col 30     col 50
//   row 5                  1          2(shown)   3
//   row 7                  4                     5
//   row 9                             6
//   row 11                 7                     8
std::vector<uint8_t> Form() {
  // Fields are numbered in this order. Field 2 has entry 1, so it is displayed but the cursor must
  // pass over it.
  return PackFields({{5, 10, 5}, {5, 30, 5, 0, 1, 1}, {5, 50, 5},
                     {7, 10, 5}, {7, 50, 5},
                     {9, 30, 5},
                     {11, 10, 5}, {11, 50, 5}});
}

TEST(MoveCursor, KeysOnASmallForm) {
  const auto form = Form();
  using namespace console;
  // Up and down keep the sticky column even when they land elsewhere: from field 4 with sticky 10,
  // F8 reaches field 6 at column 30, and sticky stays 10. Enter, left, right, Home and End set it
  // to the new field's column. On a tie the earlier field wins: from field 6 with sticky 30,
  // fields 4 and 5 are both 20 columns away and 4 is taken.
  const struct {
    const char* what;
    int from, sticky;
    uint16_t key;
    int to, sticky_after;
  } cases[] = {
      {"enter steps in table order over a shown field", 1, 10, kEnter, 3, 50},
      {"enter on the last field wraps to the first", 8, 50, kEnter, 1, 10},
      {"down keeps the sticky column", 1, 10, kDown, 4, 10},
      {"down aims at the sticky column on a row elsewhere", 4, 10, kF8, 6, 10},
      {"down through a row keeps aiming at the column", 6, 50, kDown, 8, 50},
      {"down on the lowest row wraps to the top", 7, 10, kDown, 1, 10},
      {"up on the top row wraps to the lowest row", 3, 50, kUp, 8, 50},
      {"up with equal distance takes the earlier field", 6, 30, kF7, 4, 30},
      {"right on the same row", 1, 10, kRight, 3, 50},
      {"right at the end of a row goes to the next row's leftmost", 3, 50, kF10, 4, 10},
      {"right on the last field wraps to the first", 8, 50, kRight, 1, 10},
      {"left on the same row", 5, 50, kLeft, 4, 10},
      {"left at the start of a row goes to the row above's rightmost", 4, 10, kF9, 3, 50},
      {"left on the first field wraps to the last", 1, 10, kLeft, 8, 50},
      {"home", 6, 30, kHome, 1, 10},
      {"end", 1, 10, kEnd, 8, 50},
  };
  for (const auto& c : cases) {
    UseFields(form);
    Fields.CurField = static_cast<int16_t>(c.from);
    Fields.StickyCol = static_cast<int16_t>(c.sticky);
    // The return value 1 means the key was handled as a cursor key.
    EXPECT_EQ(fields::MoveCursor(c.key), 1) << c.what;
    EXPECT_EQ(Fields.CurField, c.to) << c.what;
    EXPECT_EQ(Fields.StickyCol, c.sticky_after) << c.what;
  }
}

TEST(MoveCursor, OtherKeysAreNotCursorKeys) {
  const auto form = Form();
  UseFields(form);
  Fields.CurField = 4;
  // No field of the form starts at column 12, so a handler that reset the sticky column to a
  // field's column would be noticed.
  Fields.StickyCol = 12;
  for (uint16_t k : {uint16_t{'a'}, uint16_t{console::kEscape}, uint16_t{console::kF1},
                     uint16_t{console::kF6}, uint16_t{console::kPgDn}}) {
    EXPECT_EQ(fields::MoveCursor(k), 0) << k;
    EXPECT_EQ(Fields.CurField, 4);
    EXPECT_EQ(Fields.StickyCol, 12);
  }
}

TEST(MoveCursor, TwoFieldsAboveEquallyFarFromStickyColumn) {
  // Columns 50 and 10 both lie 20 from the sticky column 30. Listing the right-hand field first
  // separates table order from left-to-right order as the tie-break.
  const auto t = PackFields({{4, 50, 3}, {4, 10, 3}, {6, 30, 3}});
  UseFields(t);
  Fields.CurField = 3;
  Fields.StickyCol = 30;
  fields::MoveCursor(console::kUp);
  EXPECT_EQ(Fields.CurField, 1);  // first in the table, though further right
}

TEST(MoveCursor, SkippedFieldsAreNeverReached) {
  const auto form = Form();
  using namespace console;
  // Fields 1 to 3 (all of row 5) are skipped.
  const struct {
    int from, sticky;
    uint16_t key;
    int to;
  } cases[] = {
      {8, 50, kEnter, 4}, {4, 10, kUp, 7}, {4, 10, kF7, 7}, {7, 10, kDown, 4},
      {4, 10, kLeft, 8}, {8, 50, kRight, 4}, {6, 30, kHome, 4}, {4, 10, kEnd, 8},
  };
  for (const auto& c : cases) {
    // A skip count of 3 takes fields 1 to 3 out of reach, so wrapping has to end at field 4. Up
    // from field 4, for example, finds no usable row above and goes to field 7 on the lowest row.
    UseFields(form, 3);
    Fields.CurField = static_cast<int16_t>(c.from);
    Fields.StickyCol = static_cast<int16_t>(c.sticky);
    fields::MoveCursor(c.key);
    EXPECT_EQ(Fields.CurField, c.to) << "from " << c.from << " key " << c.key;
  }
  UseFields(form, 3);
  EXPECT_EQ(fields::FirstField(), 1);
  EXPECT_EQ(Fields.CurField, 4);
  EXPECT_EQ(fields::LastField(), 1);
  EXPECT_EQ(Fields.CurField, 8);
  // Starting at field 4 is the edge case: stepping back must wrap to the end instead of entering
  // the skipped fields.
  for (int from = 4; from <= 8; ++from) {
    Fields.CurField = static_cast<int16_t>(from);
    EXPECT_EQ(fields::PrevField(), 1);
    EXPECT_GT(Fields.CurField, 3);
  }
}

TEST(MoveCursor, ScreenWithoutEnterableFields) {
  // Entry values 1 and 0 both lack bit 1, so neither field can be entered. The search functions
  // must then give up with 0 instead of looping forever.
  const auto t = PackFields({{5, 10, 5, 1, 0, 1}, {6, 10, 5, 1, 1, 0}});
  UseFields(t);
  EXPECT_EQ(fields::FirstField(), 0);
  EXPECT_EQ(fields::LastField(), 0);
  EXPECT_EQ(fields::NextField(), 0);
  EXPECT_EQ(fields::PrevField(), 0);
  const int before = Fields.CurField;
  fields::MoveVertical(10, 1);
  EXPECT_EQ(Fields.CurField, before);

  const std::vector<uint8_t> none;
  UseFields(none);
  EXPECT_EQ(fields::FirstField(), 0);
  // An empty table still reports the key as handled: the result tells what kind of key it was, not
  // whether the cursor moved.
  EXPECT_EQ(fields::MoveCursor(console::kRight), 1);
}

TEST(MoveCursor, SkippingEveryFieldLeavesNothingToVisit) {
  const auto form = Form();
  UseFields(form, 8);
  EXPECT_EQ(fields::FirstField(), 0);
  EXPECT_EQ(fields::NextField(), 0);
}

TEST(MoveCursor, SingleEnterableFieldStaysPut) {
  const auto t = PackFields({{5, 10, 5, 0, 1, 1}, {8, 20, 5}, {12, 30, 5, 0, 1, 1}});
  UseFields(t);
  // An assertion that stops the test, because the key loop below relies on the cursor already
  // being on field 2.
  ASSERT_EQ(fields::FirstField(), 1);
  EXPECT_EQ(Fields.CurField, 2);
  using namespace console;
  for (uint16_t k : {uint16_t{kEnter}, uint16_t{kUp}, uint16_t{kDown}, uint16_t{kLeft},
                     uint16_t{kRight}, uint16_t{kHome}, uint16_t{kEnd}}) {
    // Each key wraps around past the two display-only fields and comes back to field 2.
    fields::MoveCursor(k);
    EXPECT_EQ(Fields.CurField, 2) << k;
  }
}
