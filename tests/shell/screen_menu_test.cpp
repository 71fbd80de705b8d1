/*
 * Drives the pop-up list of screens with queued keys and compares what it draws and which row it
 * leaves in CurRow. ScreenMenu() returns 1 when a row was chosen, by Enter on the highlight or by
 * a typed code, and 0 when it was left with Escape or a bad code, which restores the starting row.
 * Checks are queued among the keys, so they see the menu while it is open.
 */
#include <cstdio>

#include "shell/screen_menu.h"
#include "shell_fixture.h"

namespace {

using namespace testing_shell;

// The list line of catalogue row r as the menu shows it.
std::string MenuLine(int r, bool lit) {
  char code[6];
  shell::CodeOf(r, code);
  char text[64];
  // The pieces add up to 2 + 5 + 2 + 35 = 44 characters, the width ExpectView() reads back.
  std::snprintf(text, sizeof text, "%s%-5.5s  %-35.35s", lit ? "->" : "  ", code,
                shell::DescriptionOf(r));
  return text;
}

class MenuTest : public ShellTest {
 protected:
  // The nine lines show rows first to first + 8 and highlight CurRow.
  void ExpectView(int first, const char* what) {
    for (int i = 0; i < 9; ++i) {
      int r = first + i;
      // CurRow is read while the menu is open, so the expected highlight follows the keys taken so
      // far.
      bool lit = r == core::Loop.CurRow;
      EXPECT_EQ(Text(9 + i, 6, 44), MenuLine(r, lit)) << what << ", line " << i + 1;
      EXPECT_EQ(AttrAt(6, 9 + i), lit ? console::AttrTable[7] : console::AttrTable[6]) << what;
    }
  }
};

TEST_F(MenuTest, TheViewOpensAroundTheCurrentRow) {
  // The view starts four rows above the current one, held between 0 and 92: row 50 gives 46, row 3
  // gives 0, and row 100 gives 92, which puts the last row on the ninth line.
  struct Case {
    int16_t row;
    int first;
  } cases[] = {{0, 0}, {3, 0}, {4, 0}, {5, 1}, {50, 46}, {96, 92}, {97, 92}, {100, 92}};
  for (const auto& c : cases) {
    SetUp();
    core::Loop.CurRow = c.row;
    Check([&] { ExpectView(c.first, "opened"); });
    platform::PushKey(Char(27));
    EXPECT_EQ(shell::ScreenMenu(), 0);
    EXPECT_EQ(core::Loop.CurRow, c.row);
  }
}

TEST_F(MenuTest, FrameHeadingsAndKeyLine) {
  // On a blank screen a missing restore would go unnoticed, so the menu opens over a pattern.
  FillPattern();
  std::vector<uint16_t> before(platform::Screen.cells, platform::Screen.cells + platform::kCells);
  Check([&] {
    EXPECT_EQ(static_cast<uint8_t>(CharAt(5, 6)), 0xC9);
    EXPECT_EQ(static_cast<uint8_t>(CharAt(50, 21)), 0xBC);
    EXPECT_EQ(Text(7, 6, 21), "  Code   Description ");
    EXPECT_EQ(static_cast<uint8_t>(CharAt(5, 8)), 0xC7);
    EXPECT_EQ(static_cast<uint8_t>(CharAt(6, 8)), 0xC4);
    EXPECT_EQ(static_cast<uint8_t>(CharAt(50, 18)), 0xB6);
    EXPECT_EQ(Text(19, 6, 44), "  \x18  \x19  PGUP  PGDN  HOME  END  ESC  ENTER   ");
    EXPECT_EQ(Text(20, 6, 23), "  or enter screen code:");
    EXPECT_EQ(Text(20, 30, 5), "     ");
    EXPECT_EQ(AttrAt(30, 20), console::AttrTable[7]);
    EXPECT_EQ(console::Video.column, 30);
    EXPECT_EQ(console::Video.row, 20);
  });
  platform::PushKey(Char(27));
  shell::ScreenMenu();
  EXPECT_EQ(std::vector<uint16_t>(platform::Screen.cells, platform::Screen.cells + platform::kCells),
            before)
      << "the screen under the menu comes back";
}

struct CodeCase {
  const char* typed;
  int16_t from;
  int result;
  int16_t to;
  uint32_t bells;
};

TEST_F(MenuTest, ScreenCodes) {
  // Codes match in either case and without their trailing blanks. Enter alone takes the
  // highlighted row, 37. The Escape after XYZ closes the error box, and row 20 stays.
  const CodeCase cases[] = {
      {"2106b\r", 10, 1, 66, 0}, {"2106\r", 10, 1, 65, 0}, {"w2\r", 50, 1, 13, 0},
      {"exit\r", 0, 1, 100, 0},  {"\r", 37, 1, 37, 0},     {"XYZ\r\033", 20, 0, 20, 1},
  };
  for (const CodeCase& c : cases) {
    SetUp();
    core::Loop.CurRow = c.from;
    Type(c.typed);
    EXPECT_EQ(shell::ScreenMenu(), c.result) << c.typed;
    EXPECT_EQ(core::Loop.CurRow, c.to) << c.typed;
    EXPECT_EQ(platform::Screen.bells, c.bells) << c.typed;
  }
}

TEST_F(MenuTest, AnInvalidCodeShowsTheErrorAndLeavesAsEscape) {
  core::Loop.CurRow = 30;
  // The Down drops these two letters, so the code refused later is q.
  Type("zz");
  Key(kDown);  // moved, then the bad code must still put row 30 back
  Type("q\r");
  Check([&] { EXPECT_EQ(Text(11, 31, 19), "INVALID SCREEN CODE"); });
  platform::PushKey(Char(27));
  EXPECT_EQ(shell::ScreenMenu(), 0);
  EXPECT_EQ(core::Loop.CurRow, 30);
}

struct MoveCase {
  int16_t from;
  uint8_t scan;
  int16_t to;
  int first;  // first row shown after the move
};

TEST_F(MenuTest, MovingTheHighlight) {
  // Page keys move eight rows and stop at the ends: 95 + 8 ends on 100. F5 and F6 page like PgUp
  // and PgDn, scan codes 0x41 and 0x42 move one row up and down, and F2 leaves the row alone.
  const MoveCase cases[] = {
      {0, kUp, 0, 0},       {100, kDown, 100, 92}, {95, kPgDn, 100, 92}, {5, kPgUp, 0, 0},
      {50, kPgDn, 58, 54},  {50, kPgUp, 42, 38},   {50, kHome, 0, 0},    {50, kEnd, 100, 92},
      {3, kDown, 4, 0},     {4, kDown, 5, 1},      {50, kDown, 51, 47},  {50, kUp, 49, 45},
      {96, kDown, 97, 92},  {96, kUp, 95, 91},     {4, kUp, 3, 0},       {95, 0x41, 94, 90},
      {10, 0x42, 11, 7},    {50, kF5, 42, 38},     {50, kF6, 58, 54},    {50, kF2, 50, 46},
  };
  for (const MoveCase& c : cases) {
    SetUp();
    core::Loop.CurRow = c.from;
    Key(c.scan);
    Check([&] { ExpectView(c.first, "after the move"); });
    Type("\r");
    EXPECT_EQ(shell::ScreenMenu(), 1);
    EXPECT_EQ(core::Loop.CurRow, c.to) << c.from << " key " << int(c.scan);
  }
}

TEST_F(MenuTest, WalkingTheWholeCatalogueKeepsTheViewWhole) {
  core::Loop.CurRow = 0;
  // A hundred single steps cross from row 0 to row 100, so the list has to scroll through its
  // whole length, and back again below.
  for (int i = 0; i < 100; ++i) Key(kDown);
  Check([&] { ExpectView(92, "at the bottom"); });
  for (int i = 0; i < 100; ++i) Key(kUp);
  Check([&] { ExpectView(0, "back at the top"); });
  platform::PushKey(Char(27));
  EXPECT_EQ(shell::ScreenMenu(), 0);
  EXPECT_EQ(core::Loop.CurRow, 0);
}

TEST_F(MenuTest, ATypedCodeIsDroppedByACursorKey) {
  core::Loop.CurRow = 20;
  Type("2106");
  Key(kDown);
  Type("\r");
  EXPECT_EQ(shell::ScreenMenu(), 1);
  // Row 21 is the one below the start; had the typed 2106 survived the Down, Enter would have gone
  // to row 65.
  EXPECT_EQ(core::Loop.CurRow, 21);
}

}  // namespace
