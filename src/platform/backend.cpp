/*
 * Forwards each call to the active backend's table; a null hook is skipped or read as false,
 * except that reading a key ends the program.
 */
#include "platform/backend.h"

#include "core/exit_path.h"

namespace platform {

void Present() {
  if (Active.present) Active.present();
}

RawKey ReadKey() {
  if (!Active.read_key) core::EndProgram(-1, "no keyboard: the console was never opened");
  return Active.read_key();
}

bool KeyWaiting() { return Active.key_waiting && Active.key_waiting(); }

void CloseBackend() {
  Backend was = Active;
  // Emptied before the hook runs, so a second call finds nothing to close.
  Active = Backend{};
  if (was.close) was.close();
}

bool BackendOpen() { return Active.read_key != nullptr; }

bool BackendMonochrome() { return Active.monochrome && Active.monochrome(); }

}  // namespace platform
