// Video output: the 80 x 25 cell screen, the cursor and the attributes.
// Coordinates are (column, row) from 0. A cell is 16 bits: character (code
// page 437) in the low byte, attribute in the high byte.
#pragma once

#include <array>
#include <cstdint>

#include "storage/options.h"

namespace console {

struct VideoState {
  int16_t monochrome = 0;
  int16_t use_bios = 1;       // output method flags, set from TXSCREEN
  int16_t wait_retrace = 1;
  int16_t column = 0;         // cursor as the program tracks it
  int16_t row = 0;
  uint16_t attribute = 0x07;  // current attribute (low byte)
  uint16_t cursor_shape = 0;  // saved at start-up
};
inline VideoState Video;

// Seven pairs (normal, bright): text, field, keyed field, menu, window,
// error box, border. Until the options are loaded, a new installation's.
inline std::array<uint8_t, storage::kAttrCount> AttrTable = storage::kDefaultAttributes;
static_assert(sizeof AttrTable == storage::kAttrCount);

void VidInit();
void SetBorder();
void GotoXY(int column, int row);
void PutChr(int c);
void PutChrStay(int c);
void PutStr(const char* s);
void FillBlank(int column, int row, int count);
void ClrScr();
void ClrEol();
void ClrLineAt(int column, int row);
void Beep();
void AttrNormal();
void AttrField();
void AttrKeyed();
uint16_t GetCurShape();
void SetCurShape(uint16_t shape);
void CurOn();
void CurOff();
void GetCells(uint16_t* buffer, int column, int row, int count);
void PutCells(const uint16_t* buffer, int column, int row, int count);

}  // namespace console
