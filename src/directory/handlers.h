// The screen handler of the Taxpayer Information screen, which the
// catalogue names.
#pragma once

#include <cstdint>

namespace directory {

uint16_t TaxpayerHandler(int16_t event);

}  // namespace directory
