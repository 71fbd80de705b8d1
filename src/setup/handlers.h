// The screen handlers of the order blank and the setup screens, which the
// catalogue names.
#pragma once

#include <cstdint>

namespace setup {

uint16_t OrderHandler(int16_t event);
uint16_t ColourHandler(int16_t event);
uint16_t PrinterHandler(int16_t event);
uint16_t PreparerHandler(int16_t event);

}  // namespace setup
