// The data-screen editing loop and its parts.
#pragma once

#include "shell/screen_table.h"

namespace shell {

// Runs the data screen of the current catalogue row until the user leaves it.
void EditScreen();
// The same for a given row (the current row's entry, or a test's own).
void EditScreenOf(const ScreenEntry& entry);

int SelectInstanceLoop();
uint16_t EditCurrentField();
void AcceptChange();
void DisplayAllFields();
void RedisplayChanged();
int EraseScreen();
int LeaveScreen();
// core::Exit.store_screen: the screen being edited stored as leaving would.
void StoreScreenOnSignal();

}  // namespace shell
