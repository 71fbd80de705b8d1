/*
 * Checks the way from a PC attribute byte to what curses can draw. ChooseColourMode picks a mode
 * from the terminal's colour and pair counts, and LookOf turns an attribute into colours, flags
 * and a pair number for that mode. The tests cover the colour numbering, chosen attributes in each
 * mode, the uniqueness of pairs, and the limits between modes.
 */
#include "platform/terminal_colour.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace {

using platform::ColourMode;

TEST(TerminalColour, PcColoursTurnRoundToCursesColours) {
  // The PC has blue as bit 0 and red as bit 2, curses the other way round: PC 1 (blue) becomes 4
  // and PC 4 (red) becomes 1, while green stays 2.
  const int curses_of_pc[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(platform::CursesColour(pc), curses_of_pc[pc]) << pc;
}

TEST(TerminalColour, Looks) {
  struct Case {
    // Bits 0 to 3 are the foreground, 4 to 6 the background, 7 blink. 0x1E is background 1 and
    // foreground 14, that is brown 6 plus the bright bit 8: sixteen colours show it as
    // COLOR_YELLOW + 8, eight as COLOR_YELLOW with bold.
    uint8_t attribute;
    ColourMode mode;
    int fg, bg;
    bool bold, blink, reverse, underline, invisible;
  } cases[] = {
      // yellow (bright brown) on blue
      {0x1E, ColourMode::Sixteen, COLOR_YELLOW + 8, COLOR_BLUE, false, false, false, false, false},
      {0x1E, ColourMode::Eight, COLOR_YELLOW, COLOR_BLUE, true, false, false, false, false},
      // black on black: blank; dark grey on black: dim, in white on black
      {0x00, ColourMode::Eight, COLOR_WHITE, COLOR_BLACK, false, false, false, false, true},
      {0x08, ColourMode::Eight, COLOR_WHITE, COLOR_BLACK, false, false, false, false, false},
      {0x4F, ColourMode::Sixteen, COLOR_WHITE + 8, COLOR_RED, false, false, false, false, false},
      {0x87, ColourMode::Sixteen, COLOR_WHITE, COLOR_BLACK, false, true, false, false, false},
      {0x70, ColourMode::Monochrome, 7, 0, false, false, true, false, false},
      {0x07, ColourMode::Monochrome, 7, 0, false, false, false, false, false},
      {0x0F, ColourMode::Monochrome, 7, 0, true, false, false, false, false},
      {0x01, ColourMode::Monochrome, 7, 0, false, false, false, true, false},
      {0x00, ColourMode::Monochrome, 7, 0, false, false, false, false, true},
      {0x1E, ColourMode::Monochrome, 7, 0, true, false, true, false, false},
  };
  for (const auto& c : cases) {
    platform::Look l = platform::LookOf(c.attribute, c.mode);
    SCOPED_TRACE(testing::Message() << std::hex << int(c.attribute) << " mode "
                                    << static_cast<int>(c.mode));
    // In monochrome the flags alone tell looks apart, so the 7 and 0 in those rows are not
    // compared.
    if (c.mode != ColourMode::Monochrome) {
      EXPECT_EQ(l.foreground, c.fg);
      EXPECT_EQ(l.background, c.bg);
    }
    EXPECT_EQ(l.bold, c.bold);
    EXPECT_EQ(l.blink, c.blink);
    EXPECT_EQ(l.reverse, c.reverse);
    EXPECT_EQ(l.underline, c.underline);
    EXPECT_EQ(l.invisible, c.invisible);
  }
}

TEST(TerminalColour, EveryColourCombinationHasItsOwnPair) {
  for (ColourMode mode : {ColourMode::Eight, ColourMode::Sixteen}) {
    // Declared inside the loop so that each mode starts with no pair taken; the two modes may use
    // the same numbers.
    bool used[256] = {};
    int fgs = mode == ColourMode::Sixteen ? 16 : 8;
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < fgs; ++fg) {
        platform::Look look = platform::LookOf(static_cast<uint8_t>(bg << 4 | fg), mode);
        int pair = look.pair;
        if (mode == ColourMode::Eight && bg == 0 && (fg & 7) == 0) {
          // black on black borrows white on black, drawn blank or dim
          EXPECT_EQ(pair, platform::LookOf(0x07, mode).pair);
          EXPECT_TRUE(look.invisible || look.dim) << fg;
          continue;
        }
        // Pair 0 is the terminal's default in curses, so numbering starts at 1.
        ASSERT_GE(pair, 1);
        ASSERT_LE(pair, platform::PairsNeeded(mode));
        EXPECT_FALSE(used[pair]) << "pair " << pair;
        used[pair] = true;
      }
  }
}

TEST(TerminalColour, ModeFollowsTheTerminal) {
  EXPECT_EQ(platform::ChooseColourMode(false, 256, 256), ColourMode::Monochrome);
  EXPECT_EQ(platform::ChooseColourMode(true, 256, 32767), ColourMode::Sixteen);
  EXPECT_EQ(platform::ChooseColourMode(true, 16, 256), ColourMode::Sixteen);
  EXPECT_EQ(platform::ChooseColourMode(true, 8, 64), ColourMode::Eight)
      << "xterm, screen and the Linux console have 64 pairs";
  // Eight colours on eight backgrounds, less black on black, take 63 pairs; with pair 0 that makes
  // 64, so 63 is one too few.
  EXPECT_EQ(platform::ChooseColourMode(true, 8, 63), ColourMode::Monochrome);
  // Sixteen foregrounds on eight backgrounds need 128 pairs besides pair 0, more than a table of
  // 128 holds, so the mode drops to eight colours, not to monochrome.
  EXPECT_EQ(platform::ChooseColourMode(true, 16, 128), ColourMode::Eight);
}

}  // namespace
