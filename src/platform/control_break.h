// Control-Break (Ctrl-C on a terminal). The keyboard layer raises it from a
// signal handler; a print run clears it when it starts and polls it at every
// line. Outside print runs nobody looks, so it is ignored.
#pragma once

#include <csignal>

namespace platform {

inline volatile std::sig_atomic_t BreakFlag = 0;

inline void RaiseControlBreak() { BreakFlag = 1; }
inline void ClearControlBreak() { BreakFlag = 0; }
// True once after each Control-Break.
inline bool TakeControlBreak() {
  if (!BreakFlag) return false;
  BreakFlag = 0;
  return true;
}

}  // namespace platform
