// Settings made once at start-up and read by later subsystems: the
// attribute-set choice and today's date. The diagnostic levels and streams
// are in core::Diag.
#pragma once

#include <cstdint>

#include "core/diagnostics.h"

namespace core {

struct StartSettings {
  int16_t diskette_wait = 0;
  int16_t monochrome_set = 0;  // on: the options' monochrome attribute set
  char TodayDate[9] = "00/00/00";
};
inline StartSettings Start;

}  // namespace core
