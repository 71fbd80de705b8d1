// The terminal backend: the cell screen drawn with ncursesw, keys read and
// decoded from the terminal.
#pragma once

#include <cstdio>

namespace platform {

// Opens the terminal on the given streams and makes it the active backend.
// False when they are not a usable terminal (a stream null or not a
// terminal, or a terminal type that cannot serve: TerminalOpenError says
// which). Installs the signal handling: SIGTERM, SIGHUP and SIGQUIT end the
// program through the exit path at the next key wait, SIGINT is
// Control-Break, and a crash signal gives the terminal back before the
// program dies. End of input or a read error on the terminal ends the
// program as a hang-up does. The terminal's quit character and output flow
// control are turned off, so Ctrl-\, Ctrl-S and Ctrl-Q are keys; Ctrl-C
// stays Control-Break and Ctrl-Z suspends.
bool OpenTerminal(FILE* out, FILE* in);

// Opens the terminal the program draws on: standard output and input where
// they are the terminal, the controlling terminal (/dev/tty) for either one
// that is redirected, so that what the program writes to standard output
// (the record-store exercise, a debug level with bit 2) can go to a file.
// False when there is no terminal, or it cannot serve.
bool OpenControllingTerminal();

// Why the last opening failed: a sentence for the user naming the terminal
// type and what it lacks.
const char* TerminalOpenError();

// True when the terminal shows no colours (the program then runs with the
// monochrome attribute set).
bool TerminalMonochrome();

// The smallest terminal the program can run in.
inline constexpr int kNeedColumns = 80;
inline constexpr int kNeedRows = 25;

}  // namespace platform
