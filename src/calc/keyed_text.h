// The text the user has just keyed into a field, as the field checks of the
// computing handlers see it: the shared input buffer, read as if padded with
// blanks.
#pragma once

#include <cstring>

#include "console/window.h"

namespace calc {

inline char KeyedChar(size_t i) {
  return i < std::strlen(console::InputBuffer) ? console::InputBuffer[i] : ' ';
}

// Whether the keyed text begins with `expected` (blanks beyond its end).
inline bool KeyedIs(const char* expected) {
  for (size_t i = 0; expected[i] != '\0'; ++i)
    if (KeyedChar(i) != expected[i]) return false;
  return true;
}

}  // namespace calc
