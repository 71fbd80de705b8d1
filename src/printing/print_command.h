// The print command (F4): the forms of a print list to the printer, a file
// or the screen.
#pragma once

#include "printing/print_jobs.h"

namespace printing {

void PrintCommand(PrintListId list);

}  // namespace printing
