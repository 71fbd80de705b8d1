// The terminal backend: the cell screen drawn with ncursesw, keys read and
// decoded from the terminal.
#pragma once

#include <cstdio>

namespace platform {

// Opens the terminal on the given streams (the program passes stdout and
// stdin) and makes it the active backend. False when the streams are not a
// usable terminal. Installs the signal handling: SIGTERM, SIGHUP and
// SIGQUIT end the program through the exit path at the next key wait,
// SIGINT is Control-Break, and a crash signal gives the terminal back
// before the program dies. End of input or a read error on the terminal
// ends the program as a hang-up does. The terminal's quit character and
// output flow control are turned off, so Ctrl-\, Ctrl-S and Ctrl-Q are
// keys; Ctrl-C stays Control-Break and Ctrl-Z suspends.
bool OpenTerminal(FILE* out, FILE* in);

// True when the terminal shows no colours (the program then runs with the
// monochrome attribute set).
bool TerminalMonochrome();

// The smallest terminal the program can run in.
inline constexpr int kNeedColumns = 80;
inline constexpr int kNeedRows = 25;

}  // namespace platform
