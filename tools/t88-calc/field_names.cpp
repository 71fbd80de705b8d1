#include "field_names.h"

// The screen compiler writes the names' header once the screen sources
// name their fields; until then every field goes by its subscript.
#if __has_include("screen_fields.h")
#include "screen_fields.h"
#define T88CALC_FIELD_NAMES 1
#endif

namespace t88calc {

std::string SubscriptName(FieldKind kind, int at) {
  return (kind == FieldKind::Number ? "F" : "P") + std::to_string(at);
}

std::string FieldName(std::string_view record_code, FieldKind kind, int at) {
#ifdef T88CALC_FIELD_NAMES
  if (const screen_fields::Record* r = screen_fields::FindRecord(record_code)) {
    const screen_fields::Kind k = kind == FieldKind::Number ? screen_fields::Kind::Number : screen_fields::Kind::Text;
    for (const screen_fields::Field& f : r->fields) {
      if (f.kind != k || at < f.at || at >= f.at + f.count) continue;
      // A run of numbers under one name: each by the name and its place.
      return f.count == 1 ? std::string(f.name) : std::string(f.name) + "_" + std::to_string(at - f.at + 1);
    }
  }
#else
  (void)record_code;
#endif
  return SubscriptName(kind, at);
}

}  // namespace t88calc
