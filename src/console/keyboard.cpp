#include "console/keyboard.h"

#include "console/video.h"
#include "platform/backend.h"

namespace console {

namespace {

struct KeyEntry {
  uint8_t scan;
  uint16_t code;
};

// The keys that produce no character, by their PC scan code. Anything
// else without a character (Insert, Delete, Alt and Control combinations,
// shifted function keys) is not the program's.
constexpr KeyEntry kKeyTable[] = {
    {0x3B, kF1},   {0x3C, kF2},   {0x3D, kF3},    {0x3E, kF4},   {0x3F, kF5},
    {0x40, kF6},   {0x41, kF7},   {0x42, kF8},    {0x43, kF9},   {0x44, kF10},
    {0x47, kHome}, {0x48, kUp},   {0x49, kPgUp},  {0x4B, kLeft}, {0x4D, kRight},
    {0x4F, kEnd},  {0x50, kDown}, {0x51, kPgDn},
};

}  // namespace

uint16_t GetKey() {
  for (;;) {
    platform::RawKey key = platform::ReadKey();
    if (key.character != 0) return key.character == 13 ? uint16_t{kEnter} : uint16_t{key.character};
    for (const KeyEntry& e : kKeyTable)
      if (e.scan == key.scan) return e.code;
    Beep();
  }
}

void FlushKeys() {
  while (platform::KeyWaiting()) platform::ReadKey();
}

uint16_t GetKeyEcho() {
  CurOn();
  uint16_t k = GetKey();
  if (Keyboard.echo && k >= 32 && k <= 126) PutChr(k);
  CurOff();
  return k;
}

}  // namespace console
