// Settings made once at start-up and read by later subsystems: the
// diagnostic levels and streams, the attribute-set choice, today's date.
#pragma once

#include <cstdint>
#include <cstdio>

namespace shell {

struct StartSettings {
  int16_t DebugLevel = 0;
  int16_t TestLevel = 0;
  int16_t diskette_wait = 0;
  int16_t monochrome_set = 0;  // on: the options' monochrome attribute set
  std::FILE* debug_stream = nullptr;
  std::FILE* test_stream = nullptr;
  char TodayDate[9] = "00/00/00";
};
inline StartSettings Start;

}  // namespace shell
