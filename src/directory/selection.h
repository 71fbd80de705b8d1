// Choosing the tax return to work on.
#pragma once

#include <cstdint>

namespace directory {

// The return list; 1 when a return was selected (Dir.CurRef set), else 0.
int SelectTp();
// Paints the selected return's identification line on the given row.
void ShowTpBanner(int16_t row);

// Writes into buffer (at least 27 bytes) the selector letters on file for
// record code `code` of the selected return, in order, NUL-ended.
void ListSelectors(char* buffer, const char* code);

}  // namespace directory
