// Fixed-width texts in the current record's string part (storage::Cur).
// Positions count from 1.
#pragma once

namespace fields {

// Writes text's characters (at most width), then blanks up to width.
void StoreText(int position, int width, const char* text);
// Copies width characters into output (width + 1 bytes); characters
// outside 32-127 become blanks.
void LoadText(char* output, int position, int width);

}  // namespace fields
