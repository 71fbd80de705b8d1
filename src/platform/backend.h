// The device behind the cell screen: a terminal, or a scripted keyboard
// with no display for tests and for t88-script. One backend is active for
// the whole run.
#pragma once

#include <cstdint>

namespace platform {

// A key as the PC keyboard reports it: the character, or 0 and a scan code
// for a key that produces no character.
struct RawKey {
  uint8_t scan = 0;
  uint8_t character = 0;
};

// Scan code for a special key the keyboard table does not know; the
// console beeps and skips it, as it does for Insert or Delete.
inline constexpr uint8_t kUnknownScan = 0xFF;

struct Backend {
  // Brings the display up to date with Screen (only what changed).
  void (*present)() = nullptr;
  // Waits for a key. The display is presented first.
  RawKey (*read_key)() = nullptr;
  // True when a key is waiting; never blocks.
  bool (*key_waiting)() = nullptr;
  // Gives the device back as it was found.
  void (*close)() = nullptr;
  // True on a display without colours.
  bool (*monochrome)() = nullptr;
};

inline Backend Active;

// Convenience wrappers on the active backend; without one, reading a key
// ends the program (nothing could ever arrive).
void Present();
RawKey ReadKey();
bool KeyWaiting();
void CloseBackend();
bool BackendOpen();
bool BackendMonochrome();

}  // namespace platform
