// The print template interpreter: builds each line of a template section in
// the 81-column line buffer, data characters marked by bit 7, and hands it
// to the preview gate and the output of the destination.
#pragma once

namespace printing {

// Prints section n of the current job's template (Print.tmpl); section 0
// starts a new form page first.
void PrintSection(int n);
// Builds and outputs the line at Print.pos; false when the section ends.
bool RenderLine();

}  // namespace printing
