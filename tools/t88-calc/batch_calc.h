// CALC on a return held in memory: the program's own handlers, run as the
// program runs them, on records that never touch a data file.
#pragma once

#include "return_records.h"

namespace t88calc {

// Brings `records` to where the program leaves a return that was typed
// into its screens and then computed with CALC: the recompute of every
// screen with a record of its own that the return holds (as the editing
// loop runs it on each entry), then CALC itself.
void ComputeReturn(ReturnRecords& records);

}  // namespace t88calc
