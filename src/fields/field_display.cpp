#include "fields/field_display.h"

#include <cstring>

#include "console/video.h"
#include "fields/field_table.h"
#include "shell/loop_state.h"
#include "shell/screen_handler.h"

namespace fields {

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
