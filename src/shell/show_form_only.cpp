// The forms this edition shows but does not compute: their text and the
// extent of every field, with a notice on the legend line. No record is
// read.
#include "console/keyboard.h"
#include "console/line_edit.h"
#include "console/video.h"
#include "core/loop_state.h"
#include "fields/field_display.h"
#include "fields/field_table.h"
#include "shell/catalogue.h"
#include "shell/dispatcher.h"

namespace shell {

void ShowFormOnly() {
  fields::Fields.table = Row(core::Loop.CurRow).field_table;
  fields::Fields.count = static_cast<int16_t>(FieldCountOf(core::Loop.CurRow));
  for (int n = 1; n <= fields::Fields.count; ++n) {
    fields::SelectField(n);
    const fields::SelectedField& f = fields::Fields.sel;
    if (f.entry) {
      console::AttrKeyed();
    } else {
      console::AttrField();
    }
    char line[81];
    int width = f.width > 80 ? 80 : f.width;
    for (int i = 0; i < width; ++i) line[i] = '_';
    line[width] = 0;
    console::PutField(f.column, f.row, line, width);
  }
  TextScreenLoop(console::kLegendFormOnly);
}

}  // namespace shell
