/*
 * Opens boxes, lists and prompts over a known screen, then checks their geometry, colours and key
 * handling, and for several that closing puts the old cells back. ErrorBox does not return until
 * it is closed, so a marker in the key script triggers a copy of the screen while the box is still
 * up. PromptBox is observed in a similar way, from inside its answer routine. The script has to be
 * queued before the call, with the closing key last.
 */
#include <cstring>
#include <vector>

#include "console_fixture.h"

namespace {

using namespace testing_console;

// Copies all cells, attributes included, so comparing two captures also finds a colour that was
// not restored.
std::vector<uint16_t> Capture() {
  return std::vector<uint16_t>(platform::Screen.cells, platform::Screen.cells + platform::kCells);
}

// Filled by the backend's snapshot hook during a blocking call and read by the test afterwards.
std::vector<uint16_t> snapshot;
void TakeSnapshot(int) { snapshot = Capture(); }

uint8_t SnapChar(int column, int row) {
  return platform::CellChar(snapshot[row * platform::kColumns + column]);
}

class WindowTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // An empty vector then means that no snapshot was taken in this test.
    snapshot.clear();
    platform::Headless.on_snapshot = TakeSnapshot;
  }
};

struct ErrorBoxCase {
  const char* message;
  int left, right;
};

// The width is the message length plus 4, at least 17, and the left edge is 40 minus half the
// width, rounded down. 19 characters give 23 wide: 40 - 11 = 29 to 51. The longest message, 73
// characters, gives 77 wide: 2 to 78.
TEST_F(WindowTest, ErrorBoxWidthsAndRestore) {
  const ErrorBoxCase cases[] = {
      {"X", 32, 48},          // the narrowest box is 17 wide
      {"12345", 32, 48},
      {"1234567890123", 32, 48},  // 13 + 4 = 17
      {"12345678901234", 31, 48},  // 18 wide
      {"INVALID SCREEN CODE", 29, 51},
      {"YOU MUST SELECT A TAXPAYER BEFORE USING THIS SCREEN, SELECT MENU TO RETRY", 2, 78},
  };
  for (const ErrorBoxCase& c : cases) {
    FillPattern();
    std::vector<uint16_t> before = Capture();
    // The order matters: the snapshot marker is reached while the box waits for a key, and the
    // Escape behind it then closes the box.
    platform::PushSnapshot(0);
    platform::PushKey(Char(27));
    console::ErrorBox(c.message, 0);
    ASSERT_FALSE(snapshot.empty());
    EXPECT_EQ(SnapChar(c.left, 9), 0xC9) << c.message;
    EXPECT_EQ(SnapChar(c.right, 9), 0xBB) << c.message;
    EXPECT_EQ(SnapChar(c.left, 13), 0xC8) << c.message;
    EXPECT_EQ(SnapChar(c.right, 13), 0xBC) << c.message;
    EXPECT_NE(SnapChar(c.left - 1, 9), 0xC9);
    int length = static_cast<int>(std::strlen(c.message));
    int w = c.right - c.left + 1;
    // The message is centred over the full width: 19 characters in 23 start two columns in from
    // the frame.
    EXPECT_EQ(SnapChar(c.left + (w - length) / 2, 11), static_cast<uint8_t>(c.message[0]));
    EXPECT_EQ(Capture(), before) << "the screen comes back cell for cell: " << c.message;
  }
}

TEST_F(WindowTest, ErrorBoxWordsColoursAndBell) {
  platform::PushSnapshot(0);
  platform::PushKey(Char(27));
  console::ErrorBox("INVALID DATE", 0);
  EXPECT_EQ(platform::Screen.bells, 1u);
  auto text = [](int column, int row, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(SnapChar(column + i, row));
    return s;
  };
  // 17 wide from column 32: " ERROR" centred at (16 - 6) / 2 = 5.
  EXPECT_EQ(text(37, 10, 6), " ERROR");
  // 14 characters leave (16 - 14) / 2 = 1, so this line starts right next to the frame, at column
  // 33.
  EXPECT_EQ(text(33, 12, 14), " Press ESC key");
  EXPECT_EQ(text(34, 11, 12), "INVALID DATE");
  EXPECT_EQ(platform::CellAttr(snapshot[11 * 80 + 34]), console::AttrTable[11]);
  EXPECT_EQ(platform::CellAttr(snapshot[10 * 80 + 38]), console::AttrTable[10]);

  platform::PushKey(Char(27));
  // The bell count carries over from the first box, so it must still be 1 after this one.
  console::ErrorBox("QUIET", 2);
  EXPECT_EQ(platform::Screen.bells, 1u) << "flags 2: no bell";
}

TEST_F(WindowTest, ErrorBoxWaitsForEscapeAndDropsTypeAhead) {
  platform::PushKey(Char(27), true);  // typed before the box: must not close it
  platform::PushKey(Char('y'));
  platform::PushKey(Char(13));
  platform::PushKey(Scan(kScanF1));
  platform::PushSnapshot(0);
  platform::PushKey(Char(27));
  console::ErrorBox("MUST BE A LETTER", 0);
  ASSERT_FALSE(snapshot.empty()) << "the box was still open after y, Enter and F1";
  EXPECT_EQ(SnapChar(30, 9), 0xC9);
  EXPECT_EQ(platform::Screen.bells, 1u) << "ignored keys make no sound";
  // An empty script proves that the box consumed the ignored keys and ended on the last Escape,
  // not on an earlier key.
  EXPECT_TRUE(platform::Headless.script.empty());
}

// The first letter picks the horizontal line and the second the vertical, s for single and d for
// double, in either case. The corners follow the pair, so the mixed styles have corners of their
// own. Other characters are drawn as they are, and the corners then take the horizontal one.
TEST_F(WindowTest, DrawBoxLineStyles) {
  struct Case {
    char h, v;
    uint8_t tl, hz, tr, vt, br, bl;
  } cases[] = {
      {'s', 's', 0xDA, 0xC4, 0xBF, 0xB3, 0xD9, 0xC0},
      {'d', 'd', 0xC9, 0xCD, 0xBB, 0xBA, 0xBC, 0xC8},
      {'S', 'D', 0xD6, 0xC4, 0xB7, 0xBA, 0xBD, 0xD3},
      {'d', 's', 0xD5, 0xCD, 0xB8, 0xB3, 0xBE, 0xD4},
      {'*', '!', '*', '*', '*', '!', '*', '*'},
  };
  for (const auto& c : cases) {
    console::ClrScr();
    console::DrawBox(10, 5, 20, 9, c.h, c.v, 14, 1);
    EXPECT_EQ(static_cast<uint8_t>(CharAt(10, 5)), c.tl) << c.h << c.v;
    EXPECT_EQ(static_cast<uint8_t>(CharAt(15, 5)), c.hz);
    EXPECT_EQ(static_cast<uint8_t>(CharAt(15, 9)), c.hz);
    EXPECT_EQ(static_cast<uint8_t>(CharAt(20, 5)), c.tr);
    EXPECT_EQ(static_cast<uint8_t>(CharAt(10, 7)), c.vt);
    EXPECT_EQ(static_cast<uint8_t>(CharAt(20, 8)), c.vt);
    EXPECT_EQ(static_cast<uint8_t>(CharAt(20, 9)), c.br);
    EXPECT_EQ(static_cast<uint8_t>(CharAt(10, 9)), c.bl);
    EXPECT_EQ(CharAt(15, 7), 0) << "the inside is left alone";
    // Foreground 14 on background 1 makes 1 * 16 + 14 = 0x1E.
    EXPECT_EQ(AttrAt(20, 9), 0x1E);
  }
}

// Positions count from the window's frame: row 1 of a window whose top is 4 is screen row 5, and
// the centred text starts at 10 + 8 = 18. WinLine owns the 19 columns between the frames, 11 to
// 29, padding short text with blanks and cutting long text there.
TEST_F(WindowTest, WinTextCentresOnColumn99AndWinLinePads) {
  console::Window w{nullptr, 10, 4, 30, 8};
  console::WinText(w, 99, 1, 0x1F, "abcd");  // (20 - 4) / 2 = 8
  EXPECT_EQ(Text(5, 18, 4), "abcd");
  EXPECT_EQ(AttrAt(18, 5), 0x1F);
  console::WinLine(w, 2, 0x70, "xy");
  EXPECT_EQ(Text(6, 11, 19), "xy" + std::string(17, ' '));
  EXPECT_EQ(CharAt(30, 6), 0) << "the frame column stays";
  console::WinLine(w, 3, 0x70, "0123456789012345678901234");
  EXPECT_EQ(Text(7, 11, 20), "0123456789012345678" + std::string(1, '\0'));
}

TEST_F(WindowTest, ScrollRegionBothWaysBlanksInTheFreedRowsAttribute) {
  for (int r = 0; r < 25; ++r) {
    // Every row gets its own attribute, so the colour of a blanked row tells which row it was
    // taken from.
    console::Video.attribute = static_cast<uint16_t>(0x10 + r);
    console::GotoXY(0, r);
    console::PutStr(("row" + std::to_string(r)).c_str());
  }
  console::ScrollRegion(0, 9, 43, 17, 1);
  EXPECT_EQ(Text(9, 0, 4), "row1");   // row10 moved up
  EXPECT_EQ(Text(16, 0, 5), "row17");
  EXPECT_EQ(Text(17, 0, 5), "     ");
  EXPECT_EQ(AttrAt(0, 17), 0x10 + 17);
  EXPECT_EQ(Text(18, 0, 5), "row18") << "outside the region";
  // A negative count scrolls down. Row 9 now holds what was row 10, so that text moves to row 11,
  // and rows 9 and 10 are blanked in the attribute row 9 had just before, 0x10 + 10.
  console::ScrollRegion(0, 9, 43, 17, -2);
  EXPECT_EQ(Text(11, 0, 4), "row1");
  EXPECT_EQ(Text(9, 0, 4), "    ");
  EXPECT_EQ(AttrAt(0, 9), 0x10 + 10) << "the top row's attribute when scrolling down";
  EXPECT_EQ(CharAt(44, 11), 0) << "columns right of the region stay";
}

TEST_F(WindowTest, FrameWindowKeepsTheInsideAndCloseRestores) {
  FillPattern();
  std::vector<uint16_t> before = Capture();
  // Room for the whole window, frame included: columns 5 to 50 are 46 and rows 6 to 21 are 16. The
  // window points to this array, so it must last until CloseWindow has read it back.
  uint16_t save[46 * 16];
  console::Window w{save, 5, 6, 50, 21};
  console::FrameWindow(w, 0x70);
  EXPECT_EQ(static_cast<uint8_t>(CharAt(5, 6)), 0xC9);
  EXPECT_EQ(CellAt(20, 10), before[10 * 80 + 20]) << "the inside is not cleared";
  // Drawing the same window again must not save the screen a second time: the saved cells would
  // then include the frame, and closing would bring that back.
  console::DrawWindow(w, 0x1F);
  EXPECT_EQ(CellAt(20, 10), platform::MakeCell(' ', 0x1F));
  console::CloseWindow(w);
  EXPECT_EQ(Capture(), before);
}

TEST_F(WindowTest, ListWindowGeometryAndClose) {
  FillPattern();
  std::vector<uint16_t> before = Capture();
  // The null pointer ends the list; the longest line sets the width.
  const char* lines[] = {"one", "three", "seven!!", nullptr};
  console::ListWindow(lines, 4);
  // longest 7: left = 38 - 3 = 35, right = 35 + 7 + 3 = 45; rows 4 to 8.
  EXPECT_EQ(static_cast<uint8_t>(CharAt(35, 4)), 0xDA);
  EXPECT_EQ(static_cast<uint8_t>(CharAt(45, 8)), 0xD9);
  EXPECT_EQ(Text(5, 37, 3), "one");
  EXPECT_EQ(Text(7, 37, 7), "seven!!");
  EXPECT_EQ(CharAt(44, 5), ' ');
  EXPECT_EQ(AttrAt(44, 5), console::AttrTable[8]);
  // No window is passed, as the console itself remembers what the list covered.
  console::CloseListWindow();
  EXPECT_EQ(Capture(), before);
}

// Answer runs while the prompt is open and notes where it was called and what its row showed,
// because the box is gone again once PromptBox returns. Its 42 should come back unchanged as
// PromptBox's own result.
int16_t answer_column = -1, answer_row = -1;
std::string answer_line;
int16_t Answer(int column, int row) {
  answer_column = static_cast<int16_t>(column);
  answer_row = static_cast<int16_t>(row);
  std::string s;
  for (int c = 0; c < 80; ++c)
    s += static_cast<char>(platform::CellChar(platform::Screen.cells[row * 80 + c]));
  answer_line = s;
  return 42;
}

TEST_F(WindowTest, PromptBoxWithAnAnswerRoutine) {
  FillPattern();
  std::vector<uint16_t> before = Capture();
  // width = 24 + 1 + 6 = 31: left 24, right 54; answer at 24 + 24 + 4.
  int16_t r = console::PromptBox(11, nullptr, "Exit to Operating System", 1, Answer);
  EXPECT_EQ(r, 42);
  // The answer column is where the underscore stands, four columns beyond the left edge plus the
  // prompt's length. Without a heading the prompt is on the first row inside the frame, 12 for a
  // box at 11.
  EXPECT_EQ(answer_column, 52);
  EXPECT_EQ(answer_row, 12);
  EXPECT_EQ(answer_line.substr(24, 31),
            "\xBA Exit to Operating System  _ \xBA");
  EXPECT_EQ(Capture(), before);
}

TEST_F(WindowTest, PromptBoxWithAHeadingTakesTheWiderWidth) {
  // heading 30 + 4 = 34 beats 5 + 3 + 6 = 14: left 23, right 56, rows 3 to 6.
  int16_t r = console::PromptBox(3, "A heading of thirty characters", "Code:", 3, Answer);
  EXPECT_EQ(r, 42);
  // The heading takes row 4 and pushes the prompt down to row 5. The column still depends on the
  // prompt's length of 5, not on the heading's: 23 + 5 + 4 = 32.
  EXPECT_EQ(answer_row, 5);
  EXPECT_EQ(answer_column, 23 + 5 + 4);
}

// With no answer routine PromptBox reads the line itself, up to the given length of 5. The text is
// left in InputBuffer in upper case, the result is 0, and LastKey tells which key ended the entry.
TEST_F(WindowTest, PromptBoxWithoutAnswerTakesTypedTextInUpperCase) {
  platform::PushText("ab1\r");
  int16_t r = console::PromptBox(10, nullptr, "Reference number", 5, nullptr);
  EXPECT_EQ(r, 0);
  EXPECT_STREQ(console::InputBuffer, "AB1");
  EXPECT_EQ(console::Input.LastKey, console::kEnter);
}

}  // namespace
