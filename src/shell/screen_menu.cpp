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
  int first = core::Loop.CurRow - 4;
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

int ScreenMenu() {
  const int16_t kept = core::Loop.CurRow;
  const int last = Cat.last_row;
  console::FrameWindow(menu_window = console::Window{menu_save, kLeft, kTop, kRight, kBottom},
                       Plain());
  console::WinLine(menu_window, 1, Plain(), "  Code   Description");
  Separator(2);
  FillMenu();
  Separator(12);
  console::WinLine(menu_window, 13, Plain(), "  \x18  \x19  PGUP  PGDN  HOME  END  ESC  ENTER");
  console::WinLine(menu_window, 14, Plain(), "  or enter screen code:");
  int result = 0;
  for (;;) {
    console::WinText(menu_window, kCodeColumn, kCodeRow, Bright(), "     ");
    console::GotoXY(kLeft + kCodeColumn, kTop + kCodeRow);
    console::Video.attribute = Bright();
    char code[kCodeLength + 1];
    console::ReadLine(code, kCodeLength);
    for (char* c = code; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    uint16_t key = console::Input.LastKey;
    if (key == console::kEnter && code[0]) {
      int n = static_cast<int>(std::strlen(code));
      for (int i = n; i < kCodeLength; ++i) code[i] = ' ';
      code[kCodeLength] = 0;
      int found = FindScreenCode(code);
      if (found >= 0) {
        core::Loop.CurRow = static_cast<int16_t>(found);
        result = 1;
        break;
      }
      console::ErrorBox("INVALID SCREEN CODE", 0);
      key = console::kEscape;
    }
    int16_t& cur = core::Loop.CurRow;
    switch (key) {
      case console::kEnter:
        result = 1;
        break;
      case console::kEscape:
        cur = kept;
        result = 0;
        break;
      case console::kF7:
      case console::kUp:
        if (cur > 0) {
          DisplayMenuLine(cur, 0);
          --cur;
          if (cur >= 4 && cur <= last - 5) {
            --Menu.first_shown;
            --Menu.end_row;
            console::ScrollWindow(list_region, true, -1);
            DisplayMenuLine(Menu.first_shown, 0);
          }
          DisplayMenuLine(cur, 1);
        }
        continue;
      case console::kF8:
      case console::kDown:
        if (cur < last) {
          DisplayMenuLine(cur, 0);
          ++cur;
          if (cur >= 5 && cur <= last - 4) {
            ++Menu.first_shown;
            ++Menu.end_row;
            console::ScrollWindow(list_region, true, 1);
            DisplayMenuLine(Menu.end_row - 1, 0);
          }
          DisplayMenuLine(cur, 1);
        }
        continue;
      case console::kF5:
      case console::kPgUp:
        if (cur > 0) {
          DisplayMenuLine(cur, 0);
          cur = static_cast<int16_t>(cur - (cur < 8 ? cur : 8));
          FillMenu();
        }
        continue;
      case console::kF6:
      case console::kPgDn:
        if (cur < last) {
          DisplayMenuLine(cur, 0);
          cur = static_cast<int16_t>(cur + (last - cur < 8 ? last - cur : 8));
          FillMenu();
        }
        continue;
      case console::kHome:
        if (cur > 0) {
          cur = 0;
          FillMenu();
        }
        continue;
      case console::kEnd:
        if (cur < last) {
          cur = static_cast<int16_t>(last);
          FillMenu();
        }
        continue;
      default:
        continue;
    }
    break;
  }
  console::CloseWindow(menu_window);
  return result;
}

}  // namespace shell
