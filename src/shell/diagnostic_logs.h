// The debug stream and the test log, opened at start-up as the switches
// ask and closed with their trailers on the way out.
#pragma once

namespace shell {

// debug.log (or standard output when bit 2 of the debug level is set)
// while the debug level is not 0; test.log while the test level is not 0.
// A log that cannot be opened is done without.
void OpenLogs();
// Writes the trailers and closes both logs; registered as the exit path's
// closing step for the logs.
void CloseLogs();
// The two memory lines written to the debug stream at start-up.
void WriteMemoryLines();

}  // namespace shell
