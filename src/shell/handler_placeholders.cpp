// Handlers of screens whose subsystem has not been written yet. Each answers
// 1 to every event, so its screen loads, edits and saves without computing.
// A subsystem that writes its handler removes it from this list.
#include "calc/calc_return.h"
#include "directory/selection.h"
#include "fields/line_edit.h"
#include "console/video.h"
#include "console/window.h"
#include <cctype>
#include <cstdio>
#include "console/keyboard.h"
#include "printing/print_command.h"
#include "shell/edit_screen.h"
#include "shell/exit_path.h"
#include "shell/handlers.h"

namespace setup {
uint16_t OrderHandler(int16_t) { return 1; }
uint16_t ColourHandler(int16_t) { return 1; }
uint16_t PrinterHandler(int16_t) { return 1; }
uint16_t PreparerHandler(int16_t) { return 1; }
}  // namespace setup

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
namespace shell {
void EditScreen() {}
}  // namespace shell
namespace calc {
uint16_t CalcReturn(int16_t) { return 1; }
}  // namespace calc
namespace printing {
void PrintCommand(shell::PrintListId) {}
}  // namespace printing

// TEMPORARY until the field layer's line editor lands: plain line input at
// the place, upper-cased on "u". The field layer's LineEdit replaces it.
namespace fields {
void LineEdit(int column, int row, char* output, int maximum, const char* options) {
  console::GotoXY(column, row);
  console::ReadLine(output, maximum);
  bool upper = false;
  for (const char* o = options; o && *o; ++o) upper = upper || *o == 'u';
  if (upper)
    for (char* c = output; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
}

// TEMPORARY until the field layer's AskYesNo lands.
namespace {
int16_t YesNoKey(int column, int row) {
  for (;;) {
    console::GotoXY(column, row);
    int k = std::toupper(console::GetKeyEcho() & 0xFF);
    if (k == 'Y') return 1;
    if (k == 'N' || k == 27) return 0;
    console::Beep();
  }
}
}  // namespace
int AskYesNo(int row, const char* question) {
  char prompt[128];
  std::snprintf(prompt, sizeof prompt, "%s (Y/N)?", question);
  return console::PromptBox(row, nullptr, prompt, 1, YesNoKey);
}
}  // namespace fields

// TEMPORARY until the storage layer lands: start-up's storage steps. The
// attribute sets are the built-in ones.
#include "shell/startup_steps.h"
namespace storage {
const uint8_t* OptionAttributes(bool) {
  static const uint8_t kBuiltIn[14] = {0x07, 0x0F, 0x70, 0x0F, 0x0F, 0x0F, 0x70,
                                       0x0F, 0x70, 0x0F, 0x70, 0x0F, 0x07, 0x00};
  return kBuiltIn;
}
void InitKeyFiles() {}
}  // namespace storage
