// CALC: recomputes the selected return in its fixed order.
#pragma once

#include <cstdint>

namespace calc {

uint16_t CalcReturn(int16_t event);

}  // namespace calc
