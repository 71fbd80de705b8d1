// One entry of text at a place on the screen, and the writing of a text at
// a place, cut or padded to its width.
#pragma once

namespace console {

// Reads up to maximum characters at (column, row) into output (maximum + 1
// bytes). options: "n" no repaint afterwards, "p" the place is already
// painted, "u" upper case, "t" trailing blanks and tabs removed.
void LineEdit(int column, int row, char* output, int maximum, const char* options);
// Writes text at (column, row), or at the cursor when column < 0: the whole
// text when n is 0, otherwise exactly n characters, cut or blank-padded.
void PutField(int column, int row, const char* text, int n);

}  // namespace console
