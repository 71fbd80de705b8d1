/*
 * Opens a framed list and moves its highlight, reaching entries only through the caller's fetch
 * and display callbacks. The open call resets the shared Pick state and loads the first page, so
 * it must come before any key call. A key call reads one line at the prompt and acts on the key
 * that ended it. When a move scrolls the view, Pick.top and Pick.last_loaded shift together, which
 * keeps rows and ring slots in step.
 */
#include "directory/pick_list.h"

#include <cstring>

#include "console/keyboard.h"
#include "console/line_edit.h"
#include "console/video.h"
#include "console/window.h"

namespace directory {

namespace {

void Separator(PickListDesc& d, int row) {
  char line[81];
  const int n = Pick.width < 80 ? Pick.width : 80;
  std::memset(line, '\xC4', n);
  line[0] = '\xC7';
  line[n - 1] = '\xB6';
  line[n] = '\0';
  console::WinText(d.outer, 0, row, d.attributes[0], line);
}

bool IsUpKey(uint16_t k) {
  return k == console::kF7 || k == console::kUp || k == console::kF5 || k == console::kPgUp;
}
bool IsDownKey(uint16_t k) {
  return k == console::kF8 || k == console::kDown || k == console::kF6 || k == console::kPgDn;
}
bool IsPageKey(uint16_t k) {
  return k == console::kF5 || k == console::kPgUp || k == console::kF6 || k == console::kPgDn;
}

void MoveUp(PickListDesc& d, int steps) {
  if (Pick.current == 0) return;
  d.display(Pick.current, 0);
  for (int i = 0; i < steps && Pick.current > 0; ++i) {
    --Pick.current;
    // Scrolls only when the highlight would leave the middle row: with last 9 and top 5, going up
    // from 9 passes 8 and 7 without scrolling, and 6 brings top to 4.
    if (Pick.current >= 2 && Pick.current < Pick.last - 2 && Pick.top > 0) {
      --Pick.top;
      --Pick.last_loaded;
      console::ScrollWindow(d.inner, true, -1);
      // The new top entry takes the ring slot of the entry that just left the bottom, for example
      // 4 replaces 9.
      d.fetch(-1, Pick.top);
      d.display(Pick.top, 0);
    }
  }
  d.display(Pick.current, 1);
}

void MoveDown(PickListDesc& d, int steps) {
  if (Pick.current >= Pick.last) return;
  d.display(Pick.current, 0);
  for (int i = 0; i < steps && Pick.current < Pick.last; ++i) {
    ++Pick.current;
    if (Pick.current > 2 && Pick.current <= Pick.last - 2) {
      // Fetch before scrolling, so that meeting the end leaves the rows as they are.
      if (d.fetch(+1, static_cast<int16_t>(Pick.last_loaded + 1)) != 0) {
        console::ScrollWindow(d.inner, true, +1);
        ++Pick.top;
        ++Pick.last_loaded;
        d.display(Pick.last_loaded, 0);
      } else {
        // The end is now known; the loop and later moves stop at this entry.
        Pick.last = Pick.last_loaded;
      }
    }
  }
  d.display(Pick.current, 1);
}

}  // namespace

int PickList(PickListDesc& d, PickListOp op) {
  if (op == kPickOpen) {
    Pick = PickListState{};
    Pick.width = static_cast<int16_t>(d.outer.right - d.outer.left + 1);
    Pick.count = static_cast<int16_t>(d.inner.bottom - d.inner.top - 1);
    Pick.inside_rows = static_cast<int16_t>(d.outer.bottom - d.outer.top - 1);
    console::SaveWindow(d.outer);
    console::DrawWindow(d.outer, d.attributes[0]);
    console::WinLine(d.outer, 1, d.attributes[0], d.header);
    console::WinLine(d.outer, Pick.inside_rows - 1, d.attributes[0], d.footer);
    Separator(d, 2);
    Separator(d, Pick.inside_rows - 2);
    if (d.help != nullptr) console::ListWindow(d.help, d.help_row);
    for (int16_t i = 0; i < Pick.count; ++i) {
      if (d.fetch(+1, i) == 0) {
        // An empty file gives -1, and then neither move does anything.
        Pick.last = static_cast<int16_t>(i - 1);
        break;
      }
      Pick.last_loaded = i;
      d.display(i, i == 0);
    }
    return 0;
  }

  console::WinText(d.outer, 1, Pick.inside_rows, d.attributes[0], d.prompt);
  console::Video.attribute = d.attributes[1];
  // Leaves room for the closing NUL in Pick.typed.
  const int length = d.input_length < sizeof Pick.typed ? d.input_length : sizeof Pick.typed - 1;
  console::LineEdit(d.outer.left + 1 + static_cast<int>(std::strlen(d.prompt)),
                    d.outer.top + Pick.inside_rows, Pick.typed, length, "u");
  const uint16_t k = console::Input.LastKey;
  const int steps = IsPageKey(k) ? Pick.count : 1;
  if (IsUpKey(k)) {
    MoveUp(d, steps);
    return 1;
  }
  if (IsDownKey(k)) {
    MoveDown(d, steps);
    return 1;
  }
  return 0;
}

}  // namespace directory
