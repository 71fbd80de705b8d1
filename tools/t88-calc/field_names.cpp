// Names come from the header the screen compiler writes from the screen
// sources' name column; a field the sources leave unnamed (none on the
// computing screens, some on the others) keeps its subscript.
#include "field_names.h"

#include "screen_fields.h"

namespace t88calc {

std::string SubscriptName(FieldKind kind, int at) {
  std::string name(1, kind == FieldKind::Number ? 'F' : 'P');
  return name += std::to_string(at);
}

std::string FieldName(std::string_view record_code, FieldKind kind, int at) {
  if (const screen_fields::Record* r = screen_fields::FindRecord(record_code)) {
    const screen_fields::Kind k =
        kind == FieldKind::Number ? screen_fields::Kind::Number : screen_fields::Kind::Text;
    for (const screen_fields::Field& f : r->fields) {
      if (f.kind != k || at < f.at || at >= f.at + f.count) continue;
      // A run of numbers under one name: each by the name and its place.
      return f.count == 1 ? std::string(f.name)
                          : std::string(f.name) + "_" + std::to_string(at - f.at + 1);
    }
  }
  return SubscriptName(kind, at);
}

}  // namespace t88calc
