// The headless backend: the cell screen with no display and a keyboard
// that plays a script, for tests and for t88-script.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/backend.h"

namespace platform {

struct ScriptStep {
  enum Kind : uint8_t { kKey, kSnapshot, kBreak, kSignal } kind = kKey;
  RawKey key;
  int snapshot = 0;  // the mark's number, handed to the snapshot hook
  int signal = 0;    // kSignal: the termination signal that ends the run
  // A key typed ahead is already waiting when the program looks (so
  // FlushKeys drops it); any other key is typed once the program waits.
  bool ahead = false;
};

struct HeadlessState {
  std::deque<ScriptStep> script;
  // Called when the program waits for a key and the script's next step is
  // a snapshot mark: the screen is then as the user would see it.
  void (*on_snapshot)(int mark) = nullptr;
  // Called when the program waits for a key and the script is used up;
  // it must not return (the default ends the program with status 3).
  void (*on_exhausted)() = nullptr;
  int keys_read = 0;
  // What the display reports to VidInit: a monochrome adapter or not.
  bool monochrome = false;
};
inline HeadlessState Headless;

// Makes the headless backend active with an empty script; the cell screen
// is cleared.
void OpenHeadless();

void PushKey(RawKey key, bool ahead = false);
// Each character as a typed key (CR and LF as Enter).
void PushText(const char* text);
void PushSnapshot(int mark);
// Control-Break, raised when the script reaches it.
void PushBreak();

}  // namespace platform
