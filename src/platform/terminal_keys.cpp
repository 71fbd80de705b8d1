#include "platform/terminal_keys.h"

#include <curses.h>

#include "platform/cp437.h"

namespace platform {

const ExtraSequence kExtraSequences[] = {
    // F1-F4: the application-keypad family (xterm) and the VT220 family
    // (rxvt, older xterm, PuTTY), then the Linux console's own F1-F5.
    {"\033OP", KEY_F(1)}, {"\033OQ", KEY_F(2)}, {"\033OR", KEY_F(3)}, {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)},
    {"\033[14~", KEY_F(4)},
    {"\033[[A", KEY_F(1)}, {"\033[[B", KEY_F(2)}, {"\033[[C", KEY_F(3)},
    {"\033[[D", KEY_F(4)}, {"\033[[E", KEY_F(5)},
    {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)}, {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)}, {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)},
    // Home and End: xterm normal and application mode, tmux/screen and the
    // Linux console, rxvt.
    {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME}, {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME},
    {"\033[F", KEY_END}, {"\033OF", KEY_END}, {"\033[4~", KEY_END}, {"\033[8~", KEY_END},
    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},
    {"\033[A", KEY_UP}, {"\033[B", KEY_DOWN}, {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
    {"\033OA", KEY_UP}, {"\033OB", KEY_DOWN}, {"\033OC", KEY_RIGHT}, {"\033OD", KEY_LEFT},
};
const int kExtraSequenceCount = sizeof kExtraSequences / sizeof kExtraSequences[0];

namespace {

struct KeyScan {
  int curses_key;
  uint8_t scan;
};

// PC scan codes of the keys the console's key table knows, and of Insert
// and Delete, which it does not (they beep).
constexpr KeyScan kKeyScans[] = {
    {KEY_F(1), 0x3B}, {KEY_F(2), 0x3C}, {KEY_F(3), 0x3D}, {KEY_F(4), 0x3E},
    {KEY_F(5), 0x3F}, {KEY_F(6), 0x40}, {KEY_F(7), 0x41}, {KEY_F(8), 0x42},
    {KEY_F(9), 0x43}, {KEY_F(10), 0x44},
    {KEY_HOME, 0x47}, {KEY_UP, 0x48}, {KEY_PPAGE, 0x49}, {KEY_LEFT, 0x4B},
    {KEY_RIGHT, 0x4D}, {KEY_END, 0x4F}, {KEY_DOWN, 0x50}, {KEY_NPAGE, 0x51},
    {KEY_IC, 0x52}, {KEY_DC, 0x53},
    // The keypad's corner keys, as a terminal in keypad mode sends them.
    {KEY_A1, 0x47}, {KEY_A3, 0x49}, {KEY_C1, 0x4F}, {KEY_C3, 0x51},
    // The VT220's Find and Select, where a PC has Home and End: its
    // description gives their sequences (ESC [ 1 ~, ESC [ 4 ~) to them, and
    // that is what xterm and tmux send for Home and End.
    {KEY_FIND, 0x47}, {KEY_SELECT, 0x4F},
};

}  // namespace

RawKey DecodeCursesKey(int key) {
  if (key == KEY_ENTER) return RawKey{0x1C, 13};
  if (key == KEY_BACKSPACE) return RawKey{0x0E, 8};
  for (const KeyScan& k : kKeyScans)
    if (k.curses_key == key) return RawKey{k.scan, 0};
  return RawKey{kUnknownScan, 0};
}

RawKey DecodeCharacter(uint32_t ch) {
  if (ch == '\r' || ch == '\n') return RawKey{0x1C, 13};
  if (ch == 127) return RawKey{0x0E, 8};
  if (ch == 0) return RawKey{kUnknownScan, 0};  // Ctrl-Space, Ctrl-@
  int c = FromUnicode(static_cast<char32_t>(ch));
  if (c < 0) return RawKey{kUnknownScan, 0};
  return RawKey{0, static_cast<uint8_t>(c)};
}

bool ContinuesEscapeSequence(uint32_t byte) { return byte >= 0x20 && byte <= 0x3F; }

}  // namespace platform
