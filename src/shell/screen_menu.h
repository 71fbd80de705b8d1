// The screen menu (F1).
#pragma once

namespace shell {

// Lets the user pick a screen; 1 when one was chosen (CurRow set), else 0.
int ScreenMenu();

}  // namespace shell
