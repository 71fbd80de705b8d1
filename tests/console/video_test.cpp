/*
 * Checks the lowest output layer: cursor movement, scrolling, clearing and raw cell access. Calls
 * go to the console and results are read from the headless screen's cells and from the tracked
 * position in Video. The position and the output method are shared state, so a test sets them
 * before it writes.
 */
#include "console_fixture.h"

namespace {

using namespace testing_console;
using console::Video;

// Each row starts with its own letter, A on row 0 to Y on row 24, so a shift shows at once. After
// the scroll B is on row 0 and X, from row 23, on row 22. The cursor keeps its row, even on row
// 24, which itself does not move.
TEST_F(ConsoleTest, NewlineOnTheLastTwoRowsScrollsRowsZeroToTwentyThree) {
  for (int row : {23, 24}) {
    SetUp();
    for (int r = 0; r < 25; ++r) {
      console::GotoXY(0, r);
      console::PutStr(std::string(1, static_cast<char>('A' + r)).c_str());
    }
    console::GotoXY(5, row);
    console::PutChr(10);
    EXPECT_EQ(CharAt(0, 0), 'B') << "row " << row;
    EXPECT_EQ(CharAt(0, 22), 'X') << "row " << row;
    EXPECT_EQ(CharAt(0, 23), ' ') << "the new line is blank";
    EXPECT_EQ(AttrAt(0, 23), console::AttrTable[0]);
    EXPECT_EQ(CharAt(0, 24), 'Y') << "row 24 is never scrolled";
    EXPECT_EQ(Video.column, 0);
    EXPECT_EQ(Video.row, row);
  }
}

TEST_F(ConsoleTest, NewlineAboveRowTwentyThreeMovesDown) {
  console::GotoXY(7, 4);
  console::PutChr(10);
  EXPECT_EQ(Video.column, 0);
  EXPECT_EQ(Video.row, 5);
}

// Backspace moves the cursor and nothing else, so a caller that wants the character gone must
// write over it. At column 0 it stays put and does not wrap to the row above.
TEST_F(ConsoleTest, BackspaceMovesLeftWithoutErasingAndStopsAtColumnZero) {
  console::GotoXY(0, 3);
  console::PutStr("ab");
  console::PutChr(8);
  EXPECT_EQ(Video.column, 1);
  EXPECT_EQ(CharAt(1, 3), 'b');
  console::GotoXY(0, 3);
  console::PutChr(8);
  EXPECT_EQ(Video.column, 0);
  EXPECT_EQ(Video.row, 3);
}

TEST_F(ConsoleTest, BellSoundsWithoutMovingOrWriting) {
  console::GotoXY(4, 4);
  uint32_t before = platform::Screen.bells;
  console::Beep();
  EXPECT_EQ(platform::Screen.bells, before + 1);
  EXPECT_EQ(Video.column, 4);
  EXPECT_EQ(CellAt(4, 4), platform::MakeCell(0, 0x07));
}

// Only output through the BIOS moves the hardware cursor while writing;
// the tracked column advances in every method.
TEST_F(ConsoleTest, HardwareCursorByOutputMethod) {
  struct Case {
    int16_t use_bios, wait_retrace;
    int hardware_column;
  } cases[] = {{1, 1, 13}, {0, 1, 10}, {0, 0, 10}};
  for (const Case& c : cases) {
    Video.use_bios = c.use_bios;
    Video.wait_retrace = c.wait_retrace;
    // GotoXY places the hardware cursor in all three methods, hence 10 as the starting point.
    // After three characters the BIOS has carried it to 13, while the direct methods leave it
    // behind.
    console::GotoXY(10, 6);
    console::PutStr("abc");
    EXPECT_EQ(Video.column, 13);
    EXPECT_EQ(platform::Screen.cursor_column, c.hardware_column)
        << "bios " << c.use_bios << " retrace " << c.wait_retrace;
    EXPECT_EQ(Text(6, 10, 3), "abc");
  }
}

// This path copies bytes into cells without interpreting them: the newline takes column 1 and the
// row stays 5, whereas PutChr(10) would move down.
TEST_F(ConsoleTest, SynchronisedPutStrWritesControlCharactersAsGlyphs) {
  Video.use_bios = 0;
  Video.wait_retrace = 1;
  console::GotoXY(0, 5);
  console::PutStr("a\nb");
  EXPECT_EQ(CharAt(1, 5), '\n');
  EXPECT_EQ(CharAt(2, 5), 'b');
  EXPECT_EQ(Video.row, 5);
}

TEST_F(ConsoleTest, ClearingWritesCharacterZeroInTheTextAttribute) {
  console::AttrTable[0] = 0x1E;
  console::GotoXY(40, 10);
  // A current attribute different from the text attribute shows which of the two ClrScr uses: the
  // table's entry 0.
  console::Video.attribute = 0x4F;
  console::PutStr("xyz");
  console::ClrScr();
  for (int i = 0; i < platform::kCells; ++i)
    ASSERT_EQ(platform::Screen.cells[i], platform::MakeCell(0, 0x1E)) << "cell " << i;
  EXPECT_EQ(Video.column, 0);
  EXPECT_EQ(Video.row, 0);
}

TEST_F(ConsoleTest, ClearToEndOfLineKeepsTheCursorAndTheLineBefore) {
  console::GotoXY(0, 7);
  console::PutStr("keep this, drop that");
  // The cursor ends at the column and row passed in, not after the text. "keep this," fills
  // columns 0 to 9, so clearing starts right behind the comma.
  console::ClrLineAt(10, 7);
  EXPECT_EQ(Text(7, 0, 10), "keep this,");
  EXPECT_EQ(CellAt(10, 7), platform::MakeCell(0, 0x07));
  EXPECT_EQ(CellAt(79, 7), platform::MakeCell(0, 0x07));
  EXPECT_EQ(Video.column, 10);
  EXPECT_EQ(Video.row, 7);
}

// SetUp has already hidden the cursor, so this is the second CurOff in a row. It must not save the
// hidden shape over 0x0607, or CurOn would have nothing visible to restore.
TEST_F(ConsoleTest, CursorShapeZeroHidesAndCurOnBringsBackTheSavedShape) {
  console::CurOff();
  EXPECT_EQ(console::GetCurShape(), platform::kHiddenCursor);
  EXPECT_FALSE(platform::CursorVisible());
  console::CurOn();
  EXPECT_EQ(console::GetCurShape(), 0x0607);
  EXPECT_TRUE(platform::CursorVisible());
}

// The three cells land at columns 78 and 79 of row 3 and column 0 of row 4. A cell keeps its
// attribute in the high byte and its character in the low one.
TEST_F(ConsoleTest, CellsReadBackAsWritten) {
  uint16_t in[3] = {0x1E41, 0x7042, 0x8F43}, out[3] = {};
  console::PutCells(in, 78, 3, 3);  // runs on into the next row, as in video memory
  console::GetCells(out, 78, 3, 3);
  EXPECT_EQ(out[0], in[0]);
  EXPECT_EQ(out[2], in[2]);
  EXPECT_EQ(CellAt(0, 4), in[2]);
}

}  // namespace
