// One entry of text at a place on the screen.
#pragma once

namespace fields {

// Reads up to maximum characters at (column, row) into output (maximum + 1
// bytes). options: "n" no repaint afterwards, "p" the place is already
// painted, "u" upper case, "t" trailing blanks and tabs removed.
void LineEdit(int column, int row, char* output, int maximum, const char* options);

}  // namespace fields

namespace fields {

// A prompt box on the row with the question and " (Y/N)?", answered by a
// single key: 1 for Y, 0 for N or Escape.
int AskYesNo(int row, const char* question);

}  // namespace fields
