// A field's value as the text that stands in the field. An amount too wide
// for its field is shown as asterisks, never as its low-order digits alone,
// which would read as a plausible but wrong amount.
#include <cstring>

#include "fields/field_display.h"
#include "fields/field_table.h"
#include "fields/picture.h"
#include "fields/record_text.h"
#include "fields/value_slot.h"
#include "platform/fixed_text.h"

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
  platform::CopyText(Fields.Template, FormatPicture(picture, value));
  if (Fields.Overflow != 0) {
    // Every place but the sign column, which keeps the minus of a
    // negative amount.
    const size_t n = std::strlen(Fields.Template);
    for (size_t i = 0; i + 1 < n; ++i) Fields.Template[i] = '*';
  }
  return Fields.Overflow;
}

}  // namespace fields
