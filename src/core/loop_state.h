// State of the shell shared with the screen handlers: the catalogue row
// shown, the editing loop's settings for the screen, and the selector letter
// of multi-instance forms.
#pragma once

#include <cstdint>

#include "core/screen_handler.h"

namespace core {

struct LoopState {
  int16_t CurRow = 0;
  char CurInstance = ' ';
  char RecordCode[7] = "      ";  // the code GetRec is given; [5] the instance
  const char* ErrMsg = nullptr;   // a handler's or a check's refusal
  const char* ErasePrompt = "ERASE THIS SCREEN";
  int16_t QuietField = 0;
  uint16_t kind = 1;  // ScreenKind of the screen shown
  uint16_t legend_mask = 0x0C;
  ScreenHandler handler = nullptr;  // the handler of the screen being edited
  int16_t has_fields = 0;           // the screen has an enterable field
  // A visit's record is loaded and not yet stored by leaving: a signal that
  // ends the run stores it as leaving would.
  bool visit_open = false;
};
inline LoopState Loop;

// Sends an event to the screen's handler; without one every event goes on.
inline uint16_t CallHandler(int16_t event) {
  return Loop.handler != nullptr ? Loop.handler(event) : 1;
}

}  // namespace core
