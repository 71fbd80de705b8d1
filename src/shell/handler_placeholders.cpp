// Handlers of screens whose subsystem has not been written yet. Each answers
// 1 to every event, so its screen loads, edits and saves without computing.
// A subsystem that writes its handler removes it from this list.
#include "shell/handlers.h"
