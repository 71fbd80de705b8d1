// Where a print run goes, and Control-Break while it runs.
#pragma once

namespace printing {

// Opens the output for the destination key "P" (the printer: the device or
// file TXPRINT names, else the spooler "lp -o raw"), "N" (the null device),
// "O" or "A" (the file typed, overwritten or appended to). False, after the
// error box, when it cannot be opened.
bool OpenOutput(char key, const char* name);
void CloseOutput();

// Control-Break during a print run to the printer or a file.
void CatchBreak();
void IgnoreBreak();
// Acts on a Control-Break that arrived since the last line: asks for a key
// and stops printing.
void PollBreak();

}  // namespace printing
