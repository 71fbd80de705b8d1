// A scrolling list over a keyed file, five entries at a time. The list
// never holds more than the entries in view: the fetch callback loads an
// entry next to one already loaded, so a page step costs only the entries
// that scroll into view, whatever the size of the file.
//
// Entries are numbered from 0 in file order; entry i lives in slot i mod 5
// of the caller's row ring.
#pragma once

#include <cstdint>

#include "console/window.h"

namespace directory {

inline constexpr int kRingSlots = 5;

struct PickListDesc {
  console::Window outer;  // the framed list; its save area set at run time
  console::Window inner;  // the entry rows lie inside its frame
  const uint8_t* attributes;  // [0] window and rows, [1] highlight and typing
  void (*display)(int16_t entry, int16_t highlighted);
  int16_t (*fetch)(int16_t direction, int16_t entry);
  const char* header;
  const char* footer;
  const char* prompt;
  uint8_t input_length;
  const char* const* help;  // null-ended, or null for none
  int16_t help_row;
};

// The list that is open.
struct PickListState {
  int16_t count = kRingSlots;  // entry rows of the window
  int16_t current = 0;         // the highlighted entry
  int16_t top = 0;             // the entry on the first row
  int16_t last_loaded = -1;    // the greatest entry loaded; -1: none
  int16_t last = 32767;        // the last entry; 32767 until the end is met
  int16_t width = 0;           // of the outer window
  int16_t inside_rows = 0;     // rows inside the outer frame
  char typed[16] = {};         // the text typed at the prompt
};
inline PickListState Pick;

enum PickListOp { kPickOpen, kPickKey };

// kPickOpen: opens the window and loads the first page (result 0).
// kPickKey: shows the prompt and reads one line; 1 when the line ended on a
// movement key (handled here), 0 for any other key, which the caller reads
// from console::Input.LastKey with the typed text in Pick.typed.
int PickList(PickListDesc& d, PickListOp op);

// Row of the inner window on which entry `entry` stands (from 1).
inline int PickRow(int16_t entry) { return entry - Pick.top + 1; }

}  // namespace directory
