// Handlers of screens whose subsystem has not been written yet. Each answers
// 1 to every event, so its screen loads, edits and saves without computing.
// A subsystem that writes its handler removes it from this list.
#include "directory/current_return.h"
#include "directory/selection.h"
#include "printing/print_command.h"
#include "directory/taxpayer.h"
#include "shell/screen_menu.h"
#include "shell/handlers.h"

namespace directory {
uint16_t TaxpayerHandler(int16_t) { return 1; }
}  // namespace directory

// Routines of later subsystems that the shell calls.
namespace directory {
int SelectTp() { return 0; }
void ShowTpBanner(int16_t) {}
uint16_t InstanceEvents(int16_t) { return 1; }
void SyncTp() {}
}  // namespace directory
namespace printing {
void PrintCommand(shell::PrintListId) {}
}  // namespace printing
