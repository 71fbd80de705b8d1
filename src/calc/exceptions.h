// The exceptions CALC notes: numbered messages that tell the user what else
// to look at, kept while CALC runs and stored in the return's "CALC" record.
#pragma once

#include <cstdint>

namespace calc {

inline constexpr int kExceptionMessages = 20;
inline constexpr int kMaxExceptions = 20;

// By message number; 0 has no text and 5 is empty.
extern const char* const ExceptionText[kExceptionMessages];

struct CalcState {
  int16_t running = 0;  // 1 while CalcReturn runs
  int16_t count = 0;    // 0 to kMaxExceptions
  uint8_t list[kMaxExceptions] = {};  // noted numbers, in order, no repeats
};
inline CalcState Calc;

// Notes message n while CALC runs and paints its text below the last one;
// outside CALC it does nothing.
void NoteException(int n);

}  // namespace calc
