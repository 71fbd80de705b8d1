#include "field_names.h"

namespace t88calc {

std::string FieldName(std::string_view, FieldKind kind, int at) {
  return (kind == FieldKind::Number ? "F" : "P") + std::to_string(at);
}

}  // namespace t88calc
