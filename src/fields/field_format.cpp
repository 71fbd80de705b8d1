// A field's value as the text that stands in the field.
#include <cstring>

#include "fields/field_display.h"
#include "fields/field_table.h"
#include "fields/picture.h"
#include "fields/record_text.h"
#include "fields/value_slot.h"

namespace fields {

int FormatField(FieldForm form) {
  const SelectedField& f = Fields.sel;
  if (!IsNumeric()) {
    LoadText(Fields.Template, f.subscript, f.width);
    return 0;
  }
  const int32_t value = ValueOf(f);
  if (form == kEditForm && value == 0) {
    // An empty field invites an entry where a zero amount stands.
    const int n = f.width + 1 < kTemplateSize ? f.width + 1 : kTemplateSize - 1;
    std::memset(Fields.Template, ' ', n);
    Fields.Template[n] = '\0';
    return 0;
  }
  char picture[kPictureSize];
  FieldPicture(picture, f.type, f.width);
  std::strcpy(Fields.Template, FormatPicture(picture, value));
  return Fields.Overflow;
}

}  // namespace fields
