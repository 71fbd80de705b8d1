// The forms this edition shows but does not compute: their text and the
// extent of every field, with a notice on the legend line.
#include "console/keyboard.h"
#include "console/video.h"
#include "fields/field_table.h"
#include "shell/catalogue.h"
#include "shell/dispatcher.h"
#include "shell/loop_state.h"

namespace shell {

namespace {

// Only the place, width and entry bits of a 6-byte field descriptor are
// needed here: column bits 0-6 and row bits 7-11 of the little-endian word
// at byte 0, width bits 0-6 of the word at byte 2, entry bits 0-1 of
// byte 4. (The field layer's SelectField decodes the whole descriptor; this
// reads the same bytes.)
struct Extent {
  int column, row, width;
  bool enterable;
};

Extent ExtentOf(const uint8_t* d) {
  unsigned w0 = d[0] | d[1] << 8, w1 = d[2] | d[3] << 8;
  return Extent{static_cast<int>(w0 & 0x7F), static_cast<int>(w0 >> 7 & 0x1F),
                static_cast<int>(w1 & 0x7F), (d[4] & fields::kEntryMask) != 0};
}

}  // namespace

void ShowFormOnly() {
  const ScreenEntry& entry = Row(Loop.CurRow);
  int count = FieldCountOf(Loop.CurRow);
  for (int n = 1; n <= count; ++n) {
    Extent e = ExtentOf(entry.field_table + (n - 1) * 6);
    if (e.enterable) {
      console::AttrKeyed();
    } else {
      console::AttrField();
    }
    char line[81];
    int width = e.width > 80 ? 80 : e.width;
    for (int i = 0; i < width; ++i) line[i] = '_';
    line[width] = 0;
    console::GotoXY(e.column, e.row);
    console::PutStr(line);
  }
  TextScreenLoop(console::kLegendFormOnly);
}

}  // namespace shell
