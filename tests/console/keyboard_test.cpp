/*
 * Queues raw keys on the headless backend and reads them back through the console, checking
 * returned codes, bells and what reaches the screen. Keys must be queued before the read that
 * consumes them, and they come out in that order. The legend tests use no keys: they paint row 23
 * and compare it cell by cell.
 */
#include "console_fixture.h"

namespace {

using namespace testing_console;

TEST_F(ConsoleTest, KeysBecomeTheProgramsKeyCodes) {
  struct Case {
    platform::RawKey raw;
    uint16_t code;
  } cases[] = {
      {Char('a'), 'a'},         {Char(13), console::kEnter},   {Char(10), console::kEnter},
      {Char(27), 27},           {Char(8), 8},                  {Scan(0x3B), console::kF1},
      {Scan(0x44), console::kF10}, {Scan(0x47), console::kHome}, {Scan(0x48), console::kUp},
      {Scan(0x49), console::kPgUp}, {Scan(0x4B), console::kLeft}, {Scan(0x4D), console::kRight},
      {Scan(0x4F), console::kEnd}, {Scan(0x50), console::kDown}, {Scan(0x51), console::kPgDn},
      // Alt and 1, 3, 0 on the keypad types character 130: the same code as F1.
      {platform::RawKey{0, 130}, console::kF1},
  };
  for (const Case& c : cases) {
    platform::PushKey(c.raw);
    EXPECT_EQ(console::GetKey(), c.code) << "scan " << int(c.raw.scan) << " char "
                                         << int(c.raw.character);
  }
  EXPECT_EQ(platform::Screen.bells, 0u);
}

// GetKey does not return for a key it has no code for: it beeps and takes the next one. One call
// therefore uses up all five keys here, giving four bells and then 'z'.
TEST_F(ConsoleTest, UnknownSpecialKeysBeepAndAreSkipped) {
  platform::PushKey(Scan(kScanDelete));
  platform::PushKey(Scan(kScanInsert));
  platform::PushKey(Scan(0x1E));  // Alt+A
  platform::PushKey(Scan(platform::kUnknownScan));
  platform::PushKey(Char('z'));
  EXPECT_EQ(console::GetKey(), 'z');
  EXPECT_EQ(platform::Screen.bells, 4u);
}

// The second argument of PushKey marks a key as already typed when the program looks. FlushKeys
// drops 'a' and 'b' and must stop at 'c', which stands for a key pressed later.
TEST_F(ConsoleTest, FlushKeysDropsOnlyWhatWasTypedAhead) {
  console::FlushKeys();  // nothing waiting: returns at once
  platform::PushKey(Char('a'), true);
  platform::PushKey(Char('b'), true);
  platform::PushKey(Char('c'));
  console::FlushKeys();
  EXPECT_EQ(console::GetKey(), 'c');
}

TEST_F(ConsoleTest, GetKeyEchoShowsPrintableCharactersOnlyWhenEchoIsOn) {
  console::GotoXY(0, 5);
  platform::PushText("x");
  platform::PushKey(Scan(kScanF4));
  EXPECT_EQ(console::GetKeyEcho(), 'x');
  // F4 has no printable form, so it is returned but not shown, and the column stays at 1 after the
  // 'x'.
  EXPECT_EQ(console::GetKeyEcho(), console::kF4);
  EXPECT_EQ(CharAt(0, 5), 'x');
  EXPECT_EQ(console::Video.column, 1);
  console::Keyboard.echo = 0;
  platform::PushText("y");
  EXPECT_EQ(console::GetKeyEcho(), 'y');
  EXPECT_EQ(console::Video.column, 1);
  EXPECT_FALSE(platform::CursorVisible());
}

struct LegendCase {
  uint16_t mask;
  const char* text;
};

// The gap between entries shrinks as the mask adds keys: four blanks for the short legends, two
// for nine keys, one for ten.
TEST_F(ConsoleTest, LegendLayouts) {
  const LegendCase cases[] = {
      {0x00, "F1=MENU    F5=PGUP    F6=PGDN"},
      {0x08, "F1=MENU    F4=PRINT    F5=PGUP    F6=PGDN"},
      {0x20, "Form available in Corvane/1040    F1=MENU    F5=PGUP    F6=PGDN"},
      {0x1F,
       "F1=MENU F2=SEARCH F3=ERASE F4=PRINT F5=PGUP F6=PGDN F7=\x18 F8=\x19 F9=\x1B F10=\x1A"},
      {0x1C,
       "F1=MENU  F3=ERASE  F4=PRINT  F5=PGUP  F6=PGDN  F7=\x18  F8=\x19  F9=\x1B  F10=\x1A"},
  };
  for (const LegendCase& c : cases) {
    console::GotoXY(0, 23);
    console::PutStr("old text that the legend must wipe");
    console::PaintLegend(c.mask);
    std::string text = c.text;
    // An odd remainder goes to the right: 29 characters leave 51 blanks, 25 before the text and 26
    // after it.
    std::string expected = std::string((80 - text.size()) / 2, ' ') + text;
    expected += std::string(80 - expected.size(), ' ');
    EXPECT_EQ(Text(23), expected) << "mask " << c.mask;
    for (int col = 0; col < 80; ++col) ASSERT_EQ(AttrAt(col, 23), console::AttrTable[8]);
  }
}

TEST_F(ConsoleTest, LegendTextIsCentredOnRowTwentyThree) {
  console::PaintLegendText("odd");
  EXPECT_EQ(Text(23, 38, 3), "odd");
  EXPECT_EQ(CharAt(37, 23), ' ');
}

}  // namespace
