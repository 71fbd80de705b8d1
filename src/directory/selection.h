// Choosing the tax return to work on.
#pragma once

#include <cstdint>

namespace directory {

// The return list; 1 when a return was selected (Dir.CurRef set), else 0.
int SelectTp();
// Paints the selected return's identification line on the given row.
void ShowTpBanner(int16_t row);
// Events 0, 1 and 2 of the handlers of multi-instance screens.
uint16_t InstanceEvents(int16_t event);

}  // namespace directory
