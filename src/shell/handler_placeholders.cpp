// Handlers of screens whose subsystem has not been written yet. Each answers
// 1 to every event, so its screen loads, edits and saves without computing.
// A subsystem that writes its handler removes it from this list.
#include "printing/print_command.h"
#include "shell/handlers.h"

// Routines of later subsystems that the shell calls.
namespace printing {
void PrintCommand(shell::PrintListId) {}
}  // namespace printing
