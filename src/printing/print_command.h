// The print command (F4): the forms of a print list to the printer, a file
// or the screen.
#pragma once

#include "shell/screen_table.h"

namespace printing {

void PrintCommand(shell::PrintListId list);

}  // namespace printing
