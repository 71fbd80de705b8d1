// The screen as the program sees it: 80 x 25 cells, each a code page 437
// character in the low byte and a PC attribute in the high byte, and the
// hardware cursor. The console writes here; a backend shows it.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
inline constexpr int kCells = kColumns * kRows;

// The cursor shape that hides the cursor (start line with bit 5 set).
inline constexpr uint16_t kHiddenCursor = 0x2100;
// What a colour adapter reports before anyone sets a shape: lines 6 to 7.
inline constexpr uint16_t kDefaultCursorShape = 0x0607;

struct CellScreen {
  uint16_t cells[kCells] = {};
  int16_t cursor_column = 0;  // hardware cursor
  int16_t cursor_row = 0;
  uint16_t cursor_shape = kDefaultCursorShape;
  bool bell_pending = false;  // sounded when the display is next brought up to date
  uint32_t bells = 0;         // every bell since start, for tests and scripts
};
inline CellScreen Screen;

inline void Bell() {
  Screen.bell_pending = true;
  ++Screen.bells;
}

inline bool CursorVisible() { return (Screen.cursor_shape & 0x2000) == 0; }
inline uint8_t CellChar(uint16_t cell) { return static_cast<uint8_t>(cell & 0xFF); }
inline uint8_t CellAttr(uint16_t cell) { return static_cast<uint8_t>(cell >> 8); }
inline uint16_t MakeCell(uint8_t ch, uint8_t attr) {
  return static_cast<uint16_t>(attr << 8 | ch);
}

}  // namespace platform
