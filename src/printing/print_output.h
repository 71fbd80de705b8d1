// The printer side of printing: lines with their margin, emphasis and
// banding, form feeds and the printer sequences.
#pragma once

#include "printing/print_state.h"

namespace printing {

// Writes one line of the line buffer (bit 7 marks data) to Print.out.
void LineOut(const char* line);
// CR FF, unless the destination is the screen.
void FormFeed();
// Turns the 15 characters of a printer sequence text into bytes; false
// (and an empty sequence) when the text is invalid.
bool ParseSequence(Sequence& dest, const char* text);

}  // namespace printing
