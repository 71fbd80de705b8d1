// Fatal errors: a storage failure or a faulty table ends the program with a
// message on row 22, through the exit path.
#pragma once

namespace console {

[[noreturn]] void FatalError(const char* message);
// Formats the message with one number, printf style, then FatalError.
[[noreturn]] void FatalErrorF(const char* format, long number);

}  // namespace console
