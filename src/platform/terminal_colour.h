// How a PC attribute looks on a terminal. The PC's colour number runs
// blue-green-red from bit 0, curses' red-green-blue, so the three bits are
// turned round; bright foregrounds use colours 8-15 where the terminal has
// sixteen and bold where it has eight; a terminal without colours gets the
// monochrome adapter's look (reverse, underline, bold, invisible).
#pragma once

#include <cstdint>

namespace platform {

enum class ColourMode { Monochrome, Eight, Sixteen };

struct Look {
  int foreground = 7;  // curses colour numbers
  int background = 0;
  int pair = 0;        // the colour pair set up for this foreground/background
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool invisible = false;
  bool dim = false;
};

// The curses colour of PC colour 0-7.
int CursesColour(int pc_colour);

// The number of colour pairs a mode uses (pairs 1 to this). Eight colours
// fit the 64 pairs of xterm, screen and the Linux console (pair 0 being the
// terminal's own colours): black on black needs no pair of its own, as it
// is drawn blank, or dim for dark grey, in white on black.
int PairsNeeded(ColourMode mode);

Look LookOf(uint8_t attribute, ColourMode mode);

// The mode for a terminal with these capabilities.
ColourMode ChooseColourMode(bool has_colours, int colours, int colour_pairs);

}  // namespace platform
