// Handlers of screens whose subsystem has not been written yet. Each answers
// 1 to every event, so its screen loads, edits and saves without computing.
// A subsystem that writes its handler removes it from this list.
#include "calc/calc_return.h"
#include "calc/exceptions.h"
#include "directory/selection.h"
#include "directory/taxpayer.h"
#include "shell/screen_menu.h"
#include "shell/handlers.h"

namespace setup {
uint16_t OrderHandler(int16_t) { return 1; }
uint16_t ColourHandler(int16_t) { return 1; }
uint16_t PrinterHandler(int16_t) { return 1; }
uint16_t PreparerHandler(int16_t) { return 1; }
}  // namespace setup

namespace directory {
uint16_t TaxpayerHandler(int16_t) { return 1; }
}  // namespace directory

namespace calc {
uint16_t W2Handler(int16_t) { return 1; }
uint16_t SuppHandler(int16_t) { return 1; }
uint16_t Front1040Handler(int16_t) { return 1; }
uint16_t Back1040Handler(int16_t) { return 1; }
uint16_t SchAHandler(int16_t) { return 1; }
uint16_t SchBIntHandler(int16_t) { return 1; }
uint16_t SchBDivHandler(int16_t) { return 1; }
uint16_t SchCHandler(int16_t) { return 1; }
uint16_t CalcHandler(int16_t) { return 1; }
}  // namespace calc

// Routines of later subsystems that the shell calls.
namespace directory {
int SelectTp() { return 0; }
void ShowTpBanner(int16_t) {}
void ListSelectors(char* buffer, const char*) { buffer[0] = '\0'; }
void SyncTp() {}
}  // namespace directory
namespace calc {
uint16_t CalcReturn(int16_t) { return 1; }
const char* const ExceptionText[kExceptionMessages] = {};
void NoteException(int) {}
}  // namespace calc

