// Where the program's files live. The data files are looked for in the
// directory that TXDATA names, the options file in the one TXPATH names;
// unset or empty means the current directory.
#pragma once

#include <string>

namespace platform {

// The path of `name` inside the directory named by the environment
// variable `variable`, or `name` alone when the variable is unset or empty.
std::string FilePath(const char* variable, const char* name);

}  // namespace platform
