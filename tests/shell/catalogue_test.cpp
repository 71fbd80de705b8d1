/*
 * Checks the table of screens and the paging built on it. The first two tests only read the table,
 * by screen code or by row. The others queue keys, let CatalogueKey() or TextScreenLoop() take
 * them, and compare the row reached and the bells rung.
 */
#include "shell_fixture.h"

namespace {

using namespace testing_shell;

// Codes are looked up filled with blanks to five characters; an unknown code gives -1.
TEST(Catalogue, LookupsByScreenCode) {
  struct Case {
    const char* code;
    int row;
  } cases[] = {
      {"SIGN ", 0}, {"2106 ", 65}, {"2106B", 66}, {"W2   ", 13}, {"EXIT ", 100},
      {"CALC ", 98}, {"E    ", 23}, {"XYZ  ", -1}, {"sign ", -1},  // codes are stored in capitals
  };
  for (const auto& c : cases) EXPECT_EQ(shell::FindScreenCode(c.code), c.row) << c.code;
}

TEST(Catalogue, RowsCarryKindGroupCodeAndDescription) {
  char code[6];
  shell::CodeOf(4, code);
  EXPECT_STREQ(code, "INST2");
  EXPECT_STREQ(shell::DescriptionOf(4), "  (continued)");
  EXPECT_EQ(shell::KindOf(0), 'H');
  EXPECT_EQ(shell::KindOf(100), ' ');
  EXPECT_EQ(shell::GroupOf(38), 'C');
  EXPECT_EQ(shell::GroupOf(42), 'A');
  EXPECT_EQ(shell::GroupOf(0), ' ');
  shell::CodeOf(13, code);
  EXPECT_STREQ(code, "W2   ");
  EXPECT_EQ(shell::FieldCountOf(0), 0);
}

// Result 1 means the row moved, 0 a paging key at the end of the table, and 2 a key that does not
// page, with the row kept.
TEST_F(ShellTest, PagingStopsAtBothEndsWithoutASound) {
  struct Case {
    int16_t from;
    uint8_t scan;
    int16_t to;
    int result;
  } cases[] = {
      {0, kF5, 0, 0},    {0, kPgUp, 0, 0},    {100, kF6, 100, 0}, {100, kPgDn, 100, 0},
      {0, kF6, 1, 1},    {100, kF5, 99, 1},   {50, kPgDn, 51, 1}, {50, kPgUp, 49, 1},
      {50, kF2, 50, 2},  {50, kF3, 50, 2},    {50, kF4, 50, 2},
  };
  for (const auto& c : cases) {
    core::Loop.CurRow = c.from;
    platform::PushKey(Scan(c.scan));
    EXPECT_EQ(shell::CatalogueKey(console::GetKey()), c.result) << c.from << " " << int(c.scan);
    EXPECT_EQ(core::Loop.CurRow, c.to);
  }
  EXPECT_EQ(platform::Screen.bells, 0u);
}

// The three bells belong to F2, F3 and x.
TEST_F(ShellTest, TextScreenBeepsAtKeysWithoutMeaningAndReturnsOnPaging) {
  core::Loop.CurRow = 0;
  Key(kF5);  // row 0: nothing, no sound
  Key(kF2);
  Key(kF3);
  Type("x");
  Key(kF6);
  shell::TextScreenLoop(0);
  EXPECT_EQ(core::Loop.CurRow, 1);
  EXPECT_EQ(platform::Screen.bells, 3u);
}

}  // namespace
