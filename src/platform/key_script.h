// Key scripts: the keys a user would type, written as text, for the
// headless backend. One step per line:
//
//   key NAME...      keys by name, each optionally repeated: Down*5
//   type TEXT        the rest of the line as typed characters
//   snap [LABEL]     a snapshot of the screen when the program next waits
//   break            Control-Break (Ctrl-C)
//   # ...            a comment; blank lines are skipped
#pragma once

#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform {

// The key of a name (F1-F10, Home, End, PgUp, PgDn, Up, Down, Left, Right,
// Enter, Esc, Backspace, Tab, Space, Insert, Delete, Ctrl-A to Ctrl-Z),
// case ignored. False for an unknown name.
bool KeyByName(const std::string& name, RawKey& key);

// Parses a whole script onto the headless backend's queue. Snapshot marks
// are numbered in order from labels.size() and their labels appended to
// `labels` (a snap without a label is named by its number). False, with the
// line number and the reason in `error`, on a malformed line; nothing is
// queued then.
bool LoadKeyScript(const std::string& text, std::vector<std::string>& labels,
                   std::string& error);

}  // namespace platform
