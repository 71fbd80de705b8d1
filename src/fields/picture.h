// The program's one number formatter, and the pictures of numeric fields.
#pragma once

#include <cstdint>

namespace fields {

// Formats value by picture into Fields.Picture, which the next call
// overwrites, and sets Fields.Overflow when high-order digits were lost.
const char* FormatPicture(const char* picture, int32_t value);

// The picture of a numeric field of the given type and width, into out
// (kPictureSize bytes).
void FieldPicture(char* out, int type, int width);

}  // namespace fields
