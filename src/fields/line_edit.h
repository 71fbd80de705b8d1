// The line editor: a field's or a prompt's text typed at a place on the
// screen.
#pragma once

namespace fields {

// Edits up to `maximum` characters at (column, row) into `output`; the
// ending key is left in console::Input.LastKey. `options` is a string of
// option letters ("u": the text is turned to upper case).
void LineEdit(int column, int row, char* output, int maximum, const char* options);

}  // namespace fields

namespace fields {

// A prompt box on the row with the question and " (Y/N)?", answered by a
// single key: 1 for Y, 0 for N or Escape.
int AskYesNo(int row, const char* question);

}  // namespace fields
