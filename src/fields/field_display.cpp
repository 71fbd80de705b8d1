/*
 * Paints the field already chosen by SelectField, passing its text through the shared
 * Fields.Template, which is overwritten.
 */
#include "fields/field_display.h"

#include <cstring>

#include "console/line_edit.h"
#include "console/video.h"
#include "core/loop_state.h"
#include "core/screen_handler.h"
#include "fields/field_table.h"

namespace fields {

void DisplayField() {
  if (Fields.sel.CheckCode != 0) {
    const SelectedField kept = Fields.sel;
    const uint16_t show = core::CallHandler(core::evFieldShow);
    // Put back before the result is tested, so a handler that selects other fields cannot change
    // the caller's selection.
    Fields.sel = kept;
    if (show == 0) return;
  }
  if (Fields.sel.entry != 0) console::AttrKeyed();
  else console::AttrField();
  console::GotoXY(Fields.sel.column, Fields.sel.row);
  FormatField(kDisplayForm);
  console::PutField(Fields.sel.column, Fields.sel.row, Fields.Template, 0);
}

}  // namespace fields
