// The program's one number formatter, and the pictures of numeric fields.
#pragma once

#include <cstdint>
#include <span>

#include "fields/field_table.h"

namespace fields {

// Formats value by picture into Fields.Picture, which the next call
// overwrites, and sets Fields.Overflow when high-order digits were lost.
const char* FormatPicture(const char* picture, int32_t value);

// The picture of a numeric field of the given type and width, into out.
void FieldPicture(std::span<char, kPictureSize> out, int type, int width);

}  // namespace fields
