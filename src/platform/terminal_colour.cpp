/*
 * Turns a PC attribute byte into curses colours, a pair number and style flags. ChooseColourMode
 * takes the richest mode whose pairs fit PairsNeeded's counts, and LookOf numbers its pairs inside
 * those same counts, so the two must change together. No state is kept between calls.
 */
#include "platform/terminal_colour.h"

namespace platform {

int CursesColour(int pc_colour) {
  // Swaps bits 0 and 2 and keeps bit 1: 1 becomes 4, 3 becomes 6.
  return (pc_colour & 1) << 2 | (pc_colour & 2) | (pc_colour & 4) >> 2;
}

int PairsNeeded(ColourMode mode) {
  switch (mode) {
    case ColourMode::Sixteen: return 16 * 8;
    case ColourMode::Eight: return 8 * 8 - 1;
    default: return 0;
  }
}

ColourMode ChooseColourMode(bool has_colours, int colours, int colour_pairs) {
  if (!has_colours) return ColourMode::Monochrome;
  // Strictly more, because pair 0 is not counted: 64 pairs are enough for Eight's 63, but 128 are
  // one short for Sixteen.
  if (colours >= 16 && colour_pairs > PairsNeeded(ColourMode::Sixteen))
    return ColourMode::Sixteen;
  if (colours >= 8 && colour_pairs > PairsNeeded(ColourMode::Eight)) return ColourMode::Eight;
  return ColourMode::Monochrome;
}

Look LookOf(uint8_t attribute, ColourMode mode) {
  int fg = attribute & 0x0F;
  int bg = attribute >> 4 & 0x07;
  Look look;
  look.blink = (attribute & 0x80) != 0;
  switch (mode) {
    case ColourMode::Sixteen:
      look.foreground = CursesColour(fg & 7) + (fg & 8);
      look.background = CursesColour(bg);
      look.pair = 1 + bg * 16 + fg;
      break;
    case ColourMode::Eight:
      look.foreground = CursesColour(fg & 7);
      look.background = CursesColour(bg);
      look.bold = (fg & 8) != 0;
      look.pair = bg * 8 + (fg & 7);
      // Borrows pair 7, white on black: attribute 0x08 is drawn dim, 0x00 invisible.
      if (look.pair == 0) {
        look.foreground = CursesColour(7);
        look.pair = 7;
        look.bold = false;
        look.dim = (fg & 8) != 0;
        look.invisible = !look.dim;
      }
      break;
    case ColourMode::Monochrome:
      // The monochrome adapter knows black on black (invisible), underline
      // (foreground 1), reverse (a light background) and intensity.
      look.foreground = 7;
      look.background = 0;
      look.bold = (fg & 8) != 0;
      if (bg != 0) {
        look.reverse = true;
      } else if (fg == 0) {
        look.invisible = true;
      } else if ((fg & 7) == 1) {
        look.underline = true;
      }
      break;
  }
  return look;
}

}  // namespace platform
