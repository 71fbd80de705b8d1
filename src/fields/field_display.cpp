#include "fields/field_display.h"

#include <cstring>

#include "console/video.h"
#include "fields/field_table.h"
#include "fields/picture.h"
#include "fields/record_text.h"
#include "fields/value_slot.h"
#include "shell/loop_state.h"
#include "shell/screen_handler.h"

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

void DisplayField() {
  if (Fields.sel.CheckCode != 0) {
    const SelectedField kept = Fields.sel;
    const uint16_t show = shell::CallHandler(shell::evFieldShow);
    Fields.sel = kept;
    if (show == 0) return;
  }
  if (Fields.sel.entry != 0) console::AttrKeyed();
  else console::AttrField();
  console::GotoXY(Fields.sel.column, Fields.sel.row);
  FormatField(kDisplayForm);
  PutField(Fields.sel.column, Fields.sel.row, Fields.Template, 0);
}

void PutField(int column, int row, const char* text, int n) {
  if (column >= 0) console::GotoXY(column, row);
  if (n == 0) n = static_cast<int>(std::strlen(text));
  int i = 0;
  for (; i < n && text[i] != '\0'; ++i) console::PutChr(static_cast<unsigned char>(text[i]));
  for (; i < n; ++i) console::PutChr(' ');
}

}  // namespace fields
