#include "shell/screen_menu.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "console/keyboard.h"
#include "console/video.h"
#include "console/window.h"
#include "core/fatal_error.h"
#include "core/loop_state.h"
#include "shell/catalogue.h"

namespace shell {

namespace {

constexpr int kLines = 9;
constexpr int kMiddle = kLines / 2;  // the line the highlight keeps while the list scrolls
constexpr int kPage = kLines - 1;    // PgUp and PgDn move by this many lines
// The menu window, frame included, and the list region inside it (rows 8
// to 18, whose inside holds the nine lines).
constexpr int kLeft = 5, kTop = 6, kRight = 50, kBottom = 21;
constexpr int kListTop = 8, kListBottom = 18;
constexpr int kCodeColumn = 25, kCodeRow = 14;

uint16_t menu_save[(kRight - kLeft + 1) * (kBottom - kTop + 1)];
console::Window menu_window;
console::Window list_region{nullptr, kLeft, kListTop, kRight, kListBottom};

uint8_t Plain() { return console::AttrTable[6]; }
uint8_t Bright() { return console::AttrTable[7]; }

void Separator(int row) {
  char line[kRight - kLeft + 2];
  int n = kRight - kLeft + 1;
  line[0] = static_cast<char>(0xC7);
  std::memset(line + 1, 0xC4, static_cast<size_t>(n - 2));
  line[n - 1] = static_cast<char>(0xB6);
  line[n] = 0;
  console::WinText(menu_window, 0, row, Plain(), line);
}

}  // namespace

void DisplayMenuLine(int row, int highlight) {
  int line = row - Menu.first_shown + 1;
  if (line < 1 || line > kLines) core::FatalError("DisplayMenuLine():  line out of range");
  bool lit = highlight && row == core::Loop.CurRow;
  char code[kCodeLength + 1];
  CodeOf(row, code);
  char text[64];
  std::snprintf(text, sizeof text, "%s%-5.5s  %-35.35s", lit ? "->" : "  ", code,
                DescriptionOf(row));
  console::WinText(list_region, 1, line, lit ? Bright() : Plain(), text);
}

void FillMenu() {
  int first = core::Loop.CurRow - kMiddle;
  if (first < 0) first = 0;
  int end = first + kLines;
  if (end > Cat.last_row + 1) {
    end = Cat.last_row + 1;
    first = end - kLines;
  }
  Menu.first_shown = static_cast<int16_t>(first);
  Menu.end_row = static_cast<int16_t>(end);
  for (int i = 0; i < kLines; ++i) DisplayMenuLine(first + i, 1);
}

namespace {

void PaintMenu() {
  console::FrameWindow(menu_window = console::Window{menu_save, kLeft, kTop, kRight, kBottom},
                       Plain());
  console::WinLine(menu_window, 1, Plain(), "  Code   Description");
  Separator(2);
  FillMenu();
  Separator(12);
  console::WinLine(menu_window, 13, Plain(), "  \x18  \x19  PGUP  PGDN  HOME  END  ESC  ENTER");
  console::WinLine(menu_window, 14, Plain(), "  or enter screen code:");
}

// Reads what the user types on the code line, in upper case, and the key
// that ended it.
uint16_t ReadCode(char (&code)[kCodeLength + 1]) {
  console::WinText(menu_window, kCodeColumn, kCodeRow, Bright(), "     ");
  console::GotoXY(kLeft + kCodeColumn, kTop + kCodeRow);
  console::Video.attribute = Bright();
  console::ReadLine(code, kCodeLength);
  for (char* c = code; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  return console::Input.LastKey;
}

// The catalogue row of a typed code, blank-padded to its length; -1 (after
// the error box) when no screen has it.
int FindTypedCode(char (&code)[kCodeLength + 1]) {
  int n = static_cast<int>(std::strlen(code));
  for (int i = n; i < kCodeLength; ++i) code[i] = ' ';
  code[kCodeLength] = 0;
  int found = FindScreenCode(code);
  if (found < 0) console::ErrorBox("INVALID SCREEN CODE", 0);
  return found;
}

// One line up or down: the highlight moves, and the list scrolls while the
// highlight is in its middle and both ends are out of sight.
void LineUp(int16_t& cur, int last) {
  if (cur <= 0) return;
  DisplayMenuLine(cur, 0);
  --cur;
  if (cur >= kMiddle && cur <= last - (kLines - kMiddle)) {
    --Menu.first_shown;
    --Menu.end_row;
    console::ScrollWindow(list_region, true, -1);
    DisplayMenuLine(Menu.first_shown, 0);
  }
  DisplayMenuLine(cur, 1);
}

void LineDown(int16_t& cur, int last) {
  if (cur >= last) return;
  DisplayMenuLine(cur, 0);
  ++cur;
  if (cur >= kMiddle + 1 && cur <= last - (kLines - kMiddle - 1)) {
    ++Menu.first_shown;
    ++Menu.end_row;
    console::ScrollWindow(list_region, true, 1);
    DisplayMenuLine(Menu.end_row - 1, 0);
  }
  DisplayMenuLine(cur, 1);
}

// A page, Home or End: the highlight jumps and the list is shown afresh.
void Jump(int16_t& cur, int to, bool clear_old) {
  if (clear_old) DisplayMenuLine(cur, 0);
  cur = static_cast<int16_t>(to);
  FillMenu();
}

// Moves the highlight for a cursor key; false for any other key.
bool Move(uint16_t key, int16_t& cur, int last) {
  switch (key) {
    case console::kF7:
    case console::kUp:
      LineUp(cur, last);
      return true;
    case console::kF8:
    case console::kDown:
      LineDown(cur, last);
      return true;
    case console::kF5:
    case console::kPgUp:
      if (cur > 0) Jump(cur, cur - (cur < kPage ? cur : kPage), true);
      return true;
    case console::kF6:
    case console::kPgDn:
      if (cur < last) Jump(cur, cur + (last - cur < kPage ? last - cur : kPage), true);
      return true;
    case console::kHome:
      if (cur > 0) Jump(cur, 0, false);
      return true;
    case console::kEnd:
      if (cur < last) Jump(cur, last, false);
      return true;
    default:
      return false;
  }
}

}  // namespace

int ScreenMenu() {
  const int16_t kept = core::Loop.CurRow;
  const int last = Cat.last_row;
  PaintMenu();
  int result = 0;
  for (;;) {
    char code[kCodeLength + 1];
    uint16_t key = ReadCode(code);
    if (key == console::kEnter && code[0]) {
      int found = FindTypedCode(code);
      if (found >= 0) {
        core::Loop.CurRow = static_cast<int16_t>(found);
        result = 1;
        break;
      }
      key = console::kEscape;
    }
    if (key == console::kEnter) {
      result = 1;
      break;
    }
    if (key == console::kEscape) {
      core::Loop.CurRow = kept;
      result = 0;
      break;
    }
    Move(key, core::Loop.CurRow, last);
  }
  console::CloseWindow(menu_window);
  return result;
}

}  // namespace shell
