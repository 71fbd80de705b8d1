// One entry of text at a place on the screen.
#pragma once

namespace fields {

// Reads up to maximum characters at (column, row) into output (maximum + 1
// bytes). options: "n" no repaint afterwards, "p" the place is already
// painted, "u" upper case, "t" trailing blanks and tabs removed.
void LineEdit(int column, int row, char* output, int maximum, const char* options);

}  // namespace fields
