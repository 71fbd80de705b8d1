// Painting a screen's packed text under the frame (version label, rule).
#pragma once

#include <cstdint>

namespace console {

inline constexpr const char kVersionLabel[] = "1988 Q.02";
inline constexpr int kVersionLabelLength = sizeof kVersionLabel - 1;

// The reader of a packed stream: bits are taken from the most significant
// bit of each byte on. It looks one byte ahead of the bits it returns, so a
// stream carries one byte more after its end code.
struct TextReader {
  const uint8_t* stream = nullptr;
  uint16_t bits = 0;  // bits read so far
};
inline TextReader Reader;

// The next n (1 to 8) bits of Reader's stream, first bit highest.
uint16_t GetBits(int n);

// What is painted under every screen's text: the selected return's banner,
// which the directory registers (the console knows no return).
struct ScreenTextHooks {
  void (*banner)() = nullptr;
};
inline ScreenTextHooks TextHooks;

// stream: byte 8 of a text block.
void PaintScreenText(const uint8_t* stream);

}  // namespace console
