// Decoding of field descriptors and the cursor's movement among them.
// Movement chooses its target by screen geometry, never by table order,
// except that table order breaks ties and gives the order of Enter.
#include "fields/field_table.h"

#include <cstdlib>

#include "console/keyboard.h"
#include "fields/field_descriptor_format.h"

namespace fields {

namespace {

// Field n as stored; n outside 1..count decodes as an empty, unreachable field.
SelectedField Decode(int n) {
  SelectedField f;
  f.number = static_cast<int16_t>(n);
  if (Fields.table == nullptr || n < 1 || n > Fields.count) return f;
  const FieldDescriptor d = UnpackDescriptor(Fields.table + kDescriptorSize * (n - 1));
  f.column = static_cast<int16_t>(d.column);
  f.row = static_cast<int16_t>(d.row);
  f.CheckCode = static_cast<int16_t>(d.check);
  f.width = static_cast<int16_t>(d.width);
  f.subscript = static_cast<int16_t>(d.subscript);
  f.entry = static_cast<int16_t>(d.entry & kEntryMask);
  f.upper = static_cast<int16_t>(d.upper ? 1 : 0);
  f.type = static_cast<int16_t>(d.type);
  f.required = static_cast<int16_t>(Required(d) ? 1 : 0);
  return f;
}

// A field the cursor may stand on: enterable and not one of the skipped.
bool Reachable(int n) {
  return n > Fields.SkipCount && n <= Fields.count && Decode(n).entry != 0;
}

int ColumnOf(int n) { return Decode(n).column; }

}  // namespace

void SelectField(int n) { Fields.sel = Decode(n); }

int IsNumeric() {
  const int t = Fields.sel.type;
  return (t == kWhole || (t >= 10 && t <= 19)) ? 1 : 0;
}

int NextField() {
  const int n = Fields.count;
  for (int i = 0; i < n; ++i) {
    if (Fields.CurField >= n) Fields.CurField = static_cast<int16_t>(Fields.SkipCount + 1);
    else ++Fields.CurField;
    if (Reachable(Fields.CurField)) return 1;
  }
  return 0;
}

int PrevField() {
  const int n = Fields.count;
  for (int i = 0; i < n; ++i) {
    if (Fields.CurField <= Fields.SkipCount + 1) Fields.CurField = static_cast<int16_t>(n);
    else --Fields.CurField;
    if (Reachable(Fields.CurField)) return 1;
  }
  return 0;
}

int FirstField() {
  Fields.CurField = Fields.count;
  const int r = NextField();
  Fields.StickyCol = static_cast<int16_t>(ColumnOf(Fields.CurField));
  return r;
}

int LastField() {
  Fields.CurField = static_cast<int16_t>(Fields.SkipCount + 1);
  const int r = PrevField();
  Fields.StickyCol = static_cast<int16_t>(ColumnOf(Fields.CurField));
  return r;
}

void MoveVertical(int column, int direction) {
  const int r0 = Decode(Fields.CurField).row;
  // First the rows ahead, nearest row first; failing that, wrap to the far
  // side and take its outermost row.
  for (int pass = 0; pass < 2; ++pass) {
    int best = 0, best_row = 0, best_dist = 0;
    for (int n = Fields.SkipCount + 1; n <= Fields.count; ++n) {
      if (!Reachable(n)) continue;
      const SelectedField f = Decode(n);
      const int ahead = (f.row - r0) * direction;  // > 0: beyond r0 in the direction
      if (ahead == 0 || (pass == 0) != (ahead > 0)) continue;
      const int dist = std::abs(f.column - column);
      // Pass 0 wants the row nearest r0; pass 1 (the far side) the row
      // farthest from it, which is the row most in the direction of travel
      // once wrapped: the lowest screen row moving up, the highest moving down.
      bool better;
      if (best == 0) {
        better = true;
      } else if (f.row != best_row) {
        better = pass == 0 ? std::abs(f.row - r0) < std::abs(best_row - r0)
                           : std::abs(f.row - r0) > std::abs(best_row - r0);
      } else {
        better = dist < best_dist;
      }
      if (better) { best = n; best_row = f.row; best_dist = dist; }
    }
    if (best != 0) { Fields.CurField = static_cast<int16_t>(best); return; }
  }
}

void MoveHorizontal(int direction) {
  const SelectedField cur = Decode(Fields.CurField);
  int best = 0, best_row = 0, best_col = 0;
  for (int n = Fields.SkipCount + 1; n <= Fields.count; ++n) {
    if (!Reachable(n)) continue;
    const SelectedField f = Decode(n);
    if (f.row != cur.row || (f.column - cur.column) * direction <= 0) continue;
    if (best == 0 || std::abs(f.column - cur.column) < std::abs(best_col - cur.column)) {
      best = n; best_col = f.column;
    }
  }
  if (best == 0) {
    for (int n = Fields.SkipCount + 1; n <= Fields.count; ++n) {
      if (!Reachable(n)) continue;
      const SelectedField f = Decode(n);
      if ((f.row - cur.row) * direction <= 0) continue;
      bool better;
      if (best == 0) better = true;
      else if (f.row != best_row) better = std::abs(f.row - cur.row) < std::abs(best_row - cur.row);
      else better = (f.column - best_col) * direction < 0;  // leftmost moving right
      if (better) { best = n; best_row = f.row; best_col = f.column; }
    }
  }
  if (best != 0) { Fields.CurField = static_cast<int16_t>(best); return; }
  if (direction > 0) FirstField();
  else LastField();
}

int MoveCursor(uint16_t key) {
  switch (key) {
    case console::kEnter: NextField(); break;
    case console::kF7: case console::kUp: MoveVertical(Fields.StickyCol, -1); return 1;
    case console::kF8: case console::kDown: MoveVertical(Fields.StickyCol, 1); return 1;
    case console::kF9: case console::kLeft: MoveHorizontal(-1); break;
    case console::kF10: case console::kRight: MoveHorizontal(1); break;
    case console::kHome: FirstField(); break;
    case console::kEnd: LastField(); break;
    default: return 0;
  }
  Fields.StickyCol = static_cast<int16_t>(ColumnOf(Fields.CurField));
  return 1;
}

}  // namespace fields
