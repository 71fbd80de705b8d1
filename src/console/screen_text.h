// Painting a screen's packed text under the frame (version label, rule).
#pragma once

#include <cstdint>

namespace console {

inline constexpr const char kVersionLabel[] = "1988 Q.02";
inline constexpr int kVersionLabelLength = sizeof kVersionLabel - 1;

// stream: byte 8 of a text block.
void PaintScreenText(const uint8_t* stream);

}  // namespace console
