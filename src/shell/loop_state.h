// State of the shell shared with the screen handlers: the catalogue row
// shown, the editing loop's settings for the screen, and the selector letter
// of multi-instance forms.
#pragma once

#include <cstdint>

namespace shell {

struct LoopState {
  int16_t CurRow = 0;
  char CurInstance = ' ';
  char RecordCode[7] = "      ";  // the code GetRec is given; [5] the instance
  const char* ErrMsg = nullptr;   // a handler's or a check's refusal
  const char* ErasePrompt = "ERASE THIS SCREEN";
  int16_t QuietField = 0;
  uint16_t kind = 1;              // ScreenKind of the screen shown
  uint16_t legend_mask = 0x0C;
};
inline LoopState Loop;

}  // namespace shell
