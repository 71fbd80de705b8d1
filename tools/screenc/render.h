// Drawing a screen as the program shows it, for the people who write the
// screen sources: the frame, the packed text read back as the painter reads
// it, and every field as underscores.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screenc/screen_source.h"

namespace screenc {

inline constexpr int kScreenRows = 25;
inline constexpr char kVersionLabel[] = "1988 Q.02";

using ScreenImage = std::array<std::string, kScreenRows>;  // 80 characters each

// Paints a packed stream onto a blank screen the way the program's painter
// does. Returns false when the stream runs past its end or writes off the
// screen.
bool PaintStream(const std::vector<uint8_t>& stream, ScreenImage& image, std::string* error);

// The whole screen: frame, text, fields. Layout faults (a field off rows
// 3-22 or past column 80, fields over each other or over text) are appended
// to warnings.
ScreenImage RenderScreen(const ScreenSource& src, const std::vector<uint8_t>& stream,
                         std::vector<std::string>& warnings);

}  // namespace screenc
