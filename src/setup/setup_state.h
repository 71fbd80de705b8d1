// The setup screens: the loop that Printer Setup and Screen Color Setup
// share, and the pieces of it that follow from the options record alone.
//
// The loop edits a scratch copy of the options in the general record
// context's string part; positions count from 1 as in every string part:
// 1 the upper-case option (Y/N), 2 the form-feed digit, 3 band lines (Y/N),
// 4 emphasise data (Y/N), 101-160 the four printer commands.
#pragma once

#include <cstdint>

#include "core/screen_handler.h"

namespace setup {

struct SetupState {
  int16_t modified = 0;   // something was typed or a colour changed
  int16_t first_row = 0;  // screen row of field 1
};
inline SetupState Setup;

inline constexpr int kScratchUpperCase = 1;
inline constexpr int kScratchFeed = 2;
inline constexpr int kScratchBand = 3;
inline constexpr int kScratchEmphasis = 4;
inline constexpr int kScratchSequences = 101;

// Fills the scratch copy (a string part of 513 bytes) from the options.
void FillScratch(const uint8_t* options, char* scratch);
// Copies the scratch copy's settings back into the options; every other
// byte of the options stays as it is.
void StoreScratch(const char* scratch, uint8_t* options);

// The byte of the attribute table that the colour field at (row, column)
// stands for.
int AttrByteOf(int row, int column);
// The attribute with its next foreground (0-15, wrapping) or its next
// background (0-7, wrapping, blink cleared).
uint8_t NextForeground(uint8_t attribute);
uint8_t NextBackground(uint8_t attribute);

// Runs the current row as a setup screen with the given field handler
// until the user leaves it; writes the options when something changed.
void RunSetupLoop(core::ScreenHandler field_handler);

uint16_t PrinterFieldHandler(int16_t event);
uint16_t ColourFieldHandler(int16_t event);

}  // namespace setup
