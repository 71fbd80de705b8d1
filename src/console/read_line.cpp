#include <cstring>

#include "console/keyboard.h"
#include "console/video.h"
#include "console/window.h"

namespace console {

namespace {

bool IsTerminator(uint16_t k) {
  if (!Input.terminators) return false;
  for (const uint8_t* t = Input.terminators; *t; ++t)
    if (*t == k) return true;
  return false;
}

// What a backspace leaves at input position i: the underlay's character
// there, or a blank.
int UnderlayAt(int i) {
  if (!Input.underlay || i >= static_cast<int>(std::strlen(Input.underlay))) return ' ';
  return static_cast<unsigned char>(Input.underlay[i]);
}

}  // namespace

void ReadLine(char* buffer, int maximum) {
  int count = 0;
  buffer[0] = 0;
  Input.open_line = buffer;
  CurOn();
  for (;;) {
    GotoXY(Video.column, Video.row);
    uint16_t k = GetKey();
    if (IsTerminator(k)) {
      Input.LastKey = k;
      k = kEnter;
    }
    if (k == kBackspace || k == 127 || k == 24) {
      if (count == 0) continue;
      do {
        PutChr(8);
        PutChr(UnderlayAt(count - 1));
        PutChr(8);
        --count;
      } while (k == 24 && count > 0);
      buffer[count] = 0;
      continue;
    }
    if (k == kEnter) {
      buffer[count] = 0;
      Input.open_line = nullptr;
      CurOff();
      return;
    }
    if (k >= 32 && k <= 126 && count < maximum) {
      if (Keyboard.echo) PutChr(k);
      buffer[count++] = static_cast<char>(k);
      buffer[count] = 0;
      continue;
    }
    Beep();
  }
}

}  // namespace console
