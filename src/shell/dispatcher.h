// The dispatcher: shows the current catalogue row and runs it until the
// user leaves it; the key loop of screens without fields.
#pragma once

#include <cstdint>

namespace shell {

struct DispatchState {
  // Group letter of the last screen of a return entered with a return
  // selected; 0 before the first.
  char last_group = 0;
  // On after the user declined to select a return: screens of a return
  // then do not ask again until F1 is pressed.
  int16_t selection_warned = 0;
};
inline DispatchState Disp;

inline constexpr const char kSelectFirst[] =
    "YOU MUST SELECT A TAXPAYER BEFORE USING THIS SCREEN, SELECT MENU TO RETRY";

void Dispatch();
// Returns when CurRow has changed or the screen menu chose a screen.
void TextScreenLoop(uint16_t legend_mask);
// 1: back to the dispatcher; 0: nothing to do; 2: the key means nothing here.
int CatalogueKey(uint16_t key);
void ShowFormOnly();

}  // namespace shell
