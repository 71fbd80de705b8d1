/*
 * Plays a queue of script steps in place of a keyboard. The Push functions append to
 * Headless.script; HeadlessReadKey takes from its front and carries out the marks, breaks and
 * signals that precede the next key. OpenHeadless empties the queue, so it has to come before the
 * pushes.
 */
#include "platform/headless.h"

#include "core/exit_path.h"
#include "platform/cell_screen.h"
#include "platform/control_break.h"

namespace platform {

namespace {

void HeadlessPresent() { Screen.bell_pending = false; }

// Runs every mark and break up to the next key.
void RunMarks() {
  while (!Headless.script.empty() && Headless.script.front().kind != ScriptStep::kKey) {
    // Copied and removed before it acts, so the snapshot hook sees a queue without it.
    ScriptStep step = Headless.script.front();
    Headless.script.pop_front();
    if (step.kind == ScriptStep::kBreak) {
      RaiseControlBreak();
    } else if (step.kind == ScriptStep::kSignal) {
      core::EndProgramOnSignal(step.signal);
    } else if (Headless.on_snapshot) {
      Headless.on_snapshot(step.snapshot);
    }
  }
}

RawKey HeadlessReadKey() {
  HeadlessPresent();
  RunMarks();
  if (Headless.script.empty()) {
    if (Headless.on_exhausted) Headless.on_exhausted();
    // Reached when no hook is set, or when the hook returns.
    core::EndProgram(-3, "the key script ran out while the program waited for a key");
  }
  RawKey key = Headless.script.front().key;
  Headless.script.pop_front();
  ++Headless.keys_read;
  return key;
}

bool HeadlessMonochrome() { return Headless.monochrome; }

bool HeadlessKeyWaiting() {
  // A mark at the front hides the keys behind it until a read has run the mark.
  return !Headless.script.empty() && Headless.script.front().kind == ScriptStep::kKey &&
         Headless.script.front().ahead;
}

}  // namespace

void OpenHeadless() {
  // The hooks and the monochrome setting are left as they were.
  Headless.script.clear();
  Headless.keys_read = 0;
  Screen = CellScreen{};
  Active.present = HeadlessPresent;
  Active.read_key = HeadlessReadKey;
  Active.key_waiting = HeadlessKeyWaiting;
  Active.close = nullptr;
  Active.monochrome = HeadlessMonochrome;
}

void PushKey(RawKey key, bool ahead) {
  ScriptStep step;
  step.key = key;
  step.ahead = ahead;
  Headless.script.push_back(step);
}

void PushText(const char* text) {
  for (; *text; ++text) {
    unsigned char c = static_cast<unsigned char>(*text);
    PushKey(c == '\n' || c == '\r' ? RawKey{0x1C, 13} : RawKey{0, c});
  }
}

void PushSnapshot(int mark) {
  ScriptStep step;
  step.kind = ScriptStep::kSnapshot;
  step.snapshot = mark;
  Headless.script.push_back(step);
}

void PushBreak() {
  ScriptStep step;
  step.kind = ScriptStep::kBreak;
  Headless.script.push_back(step);
}

}  // namespace platform
