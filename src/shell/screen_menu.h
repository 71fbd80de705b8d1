// The screen menu (F1): the catalogue nine rows at a time, the highlight
// on the current row, and a screen code typed to jump to a screen.
#pragma once

#include <cstdint>

namespace shell {

struct MenuState {
  int16_t first_shown = 0;  // catalogue row on the first of the nine lines
  int16_t end_row = 9;      // first_shown + 9
};
inline MenuState Menu;

// 1 when a screen was chosen (CurRow is that row), 0 when the menu was
// left without a choice (CurRow as before).
int ScreenMenu();
void FillMenu();
void DisplayMenuLine(int row, int highlight);

}  // namespace shell
