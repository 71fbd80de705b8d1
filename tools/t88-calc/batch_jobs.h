// The batch over a whole input: in this process, or spread over worker
// processes (--jobs N) with the output in input order. Memory stays flat in
// the number of returns: the input is read in batches of lines, and at most
// one batch per worker is in flight on each side (the pipes hold the rest,
// and a full pipe makes its writer wait).
#pragma once

#include <cstdio>

#include "batch_lines.h"

namespace t88calc {

struct RunFigures {
  Tally tally;      // summed over the workers
  double wall = 0;  // seconds from the first byte read to the last written
};

// Reads `in` to its end and writes to `out`, errors of CSV runs to standard
// error. False when the output could not be written or a worker failed.
bool RunBatch(int in, int out, const Options& options, int jobs, RunFigures& figures);

}  // namespace t88calc
