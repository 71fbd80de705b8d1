// Every screen handler the catalogue names: the shell's own here, the
// others' in each subsystem's header. The generated screen table includes
// this one to reach them all.
#pragma once

#include <cstdint>

#include "calc/handlers.h"
#include "directory/handlers.h"
#include "setup/handlers.h"

namespace shell {

uint16_t TextScreenHandler(int16_t event);
uint16_t PlainHandler(int16_t event);
uint16_t ExitHandler(int16_t event);

}  // namespace shell
