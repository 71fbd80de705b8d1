// The name of a field: the one the screen sources give it (the form's line,
// from the header the screen compiler writes), or, for a field they leave
// unnamed, its subscript as the computations write it (F5 for number 5, P21
// for the text at position 21). The subscript also stays a second name of
// every field, so that a line written with subscripts reads the same.
#pragma once

#include <string>
#include <string_view>

#include "field_directory.h"

namespace t88calc {

std::string FieldName(std::string_view record_code, FieldKind kind, int at);
std::string SubscriptName(FieldKind kind, int at);

}  // namespace t88calc
