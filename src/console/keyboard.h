// Keyboard: every key as one 16-bit code, and the legend line on row 23.
#pragma once

#include <cstdint>

namespace console {

enum Key : uint16_t {
  kBackspace = 8,
  kEnter = 10,
  kEscape = 27,
  kF1 = 130, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10,
  kHome = 170, kUp, kPgUp, kLeft, kRight, kEnd, kDown, kPgDn,
};

// Legend mask bits.
enum LegendBit : uint16_t {
  kLegendAlways = 0x01,  // F1, F5, F6
  kLegendF2 = 0x02,
  kLegendF3 = 0x04,
  kLegendF4 = 0x08,
  kLegendArrows = 0x10,  // F7 to F10
  kLegendFormOnly = 0x20,
};

struct KeyboardState {
  int16_t echo = 0;
};
inline KeyboardState Keyboard;

uint16_t GetKey();
void FlushKeys();
uint16_t GetKeyEcho();
void PaintLegend(uint16_t mask);
void PaintLegendText(const char* s);

}  // namespace console
