// The diagnostic settings and streams of a run: the debug stream traces
// record reads and writes, the test stream gets only its trailer.
#pragma once

#include <cstdint>
#include <cstdio>

namespace core {

struct Diagnostics {
  int16_t DebugLevel = 0;
  int16_t TestLevel = 0;
  std::FILE* debug = nullptr;  // open while DebugLevel is not 0
  std::FILE* test = nullptr;   // open while TestLevel is not 0
};
inline Diagnostics Diag;

}  // namespace core
