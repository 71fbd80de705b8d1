#include "console/video.h"

#include <cstdio>

#include "console/fatal_error.h"
#include "console/keyboard.h"
#include "core/exit_path.h"
#include "platform/backend.h"
#include "platform/cell_screen.h"
#include "platform/terminal.h"

namespace console {

namespace {

using platform::Screen;

// Cells are addressed as in video memory: row * 80 + column, so a column
// past 79 runs on into the next row; nothing is written past the last cell.
void StoreCell(int column, int row, uint16_t cell) {
  int index = row * platform::kColumns + column;
  if (index >= 0 && index < platform::kCells) Screen.cells[index] = cell;
}

uint16_t LoadCell(int column, int row) {
  int index = row * platform::kColumns + column;
  if (index >= 0 && index < platform::kCells) return Screen.cells[index];
  return 0;
}

uint16_t Cell(int c) {
  return platform::MakeCell(static_cast<uint8_t>(c), static_cast<uint8_t>(Video.attribute));
}

// The way out restores what the program changed: echo off, the cursor on
// the legend row with its original shape, then the terminal itself.
void RestoreConsole() {
  Keyboard.echo = 0;
  GotoXY(0, 23);
  CurOn();
  platform::CloseBackend();
}

// Scrolls rows 0-23 up by one line; row 24 is never scrolled.
void ScrollForNewline() {
  constexpr int kScrollRows = 24;
  for (int r = 0; r < kScrollRows - 1; ++r)
    for (int c = 0; c < platform::kColumns; ++c)
      Screen.cells[r * platform::kColumns + c] = Screen.cells[(r + 1) * platform::kColumns + c];
  for (int c = 0; c < platform::kColumns; ++c)
    Screen.cells[(kScrollRows - 1) * platform::kColumns + c] =
        platform::MakeCell(' ', AttrTable[0]);
}

}  // namespace

void VidInit() {
  Video.attribute = 0x07;
  if (!platform::BackendOpen() && !platform::OpenControllingTerminal())
    core::EndProgram(-1, platform::TerminalOpenError());
  Video.monochrome = platform::BackendMonochrome() ? 1 : 0;
  core::Exit.restore_console = RestoreConsole;
  InstallErrorScreens();
  SetBorder();
  ClrScr();
}

// A terminal has no border (overscan) colour to set.
void SetBorder() {}

void GotoXY(int column, int row) {
  Video.column = static_cast<int16_t>(column);
  Video.row = static_cast<int16_t>(row);
  Screen.cursor_column = Video.column;
  Screen.cursor_row = Video.row;
}

void PutChr(int c) {
  c &= 0xFF;
  if (c == 10) {
    if (Video.row < 23) {
      GotoXY(0, Video.row + 1);
    } else {
      ScrollForNewline();
      GotoXY(0, Video.row);
    }
    return;
  }
  if (c == 8) {
    if (Video.column > 0) GotoXY(Video.column - 1, Video.row);
    return;
  }
  if (c == 7) {
    platform::Bell();
    return;
  }
  StoreCell(Video.column, Video.row, Cell(c));
  if (Video.use_bios) {
    GotoXY(Video.column + 1, Video.row);
  } else {
    ++Video.column;
  }
}

void PutChrStay(int c) { StoreCell(Video.column, Video.row, Cell(c & 0xFF)); }

void PutStr(const char* s) {
  if (!Video.use_bios && Video.wait_retrace) {
    // The synchronised copy writes the cells as they are: control
    // characters show as their glyphs.
    int n = 0;
    for (; s[n]; ++n)
      StoreCell(Video.column + n, Video.row, Cell(static_cast<unsigned char>(s[n])));
    Video.column = static_cast<int16_t>(Video.column + n);
    return;
  }
  for (; *s; ++s) PutChr(static_cast<unsigned char>(*s));
}

void FillBlank(int column, int row, int count) {
  GotoXY(column, row);
  uint16_t cell = platform::MakeCell(0, AttrTable[0]);
  int start = row * platform::kColumns + column;
  for (int i = 0; i < count; ++i) {
    int index = start + i;
    if (index >= 0 && index < platform::kCells) Screen.cells[index] = cell;
  }
}

void ClrScr() { FillBlank(0, 0, platform::kCells); }
void ClrEol() { FillBlank(Video.column, Video.row, platform::kColumns - Video.column); }
void ClrLineAt(int column, int row) {
  GotoXY(column, row);
  ClrEol();
}
void Beep() { PutChr(7); }
void AttrNormal() { Video.attribute = AttrTable[0]; }
void AttrField() { Video.attribute = AttrTable[2]; }
void AttrKeyed() { Video.attribute = AttrTable[4]; }

uint16_t GetCurShape() { return Screen.cursor_shape; }

void SetCurShape(uint16_t shape) {
  Screen.cursor_shape = shape == 0 ? platform::kHiddenCursor : shape;
}

void CurOn() { SetCurShape(Video.cursor_shape); }
void CurOff() { SetCurShape(0); }

void GetCells(uint16_t* buffer, int column, int row, int count) {
  for (int i = 0; i < count; ++i) buffer[i] = LoadCell(column + i, row);
  if (Video.use_bios) GotoXY(column + count, row);
}

void PutCells(const uint16_t* buffer, int column, int row, int count) {
  for (int i = 0; i < count; ++i) StoreCell(column + i, row, buffer[i]);
  if (Video.use_bios) GotoXY(column + count, row);
}

}  // namespace console
