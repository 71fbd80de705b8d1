// The subcommands of t88-data; each returns the exit status.
#pragma once

namespace t88data {

int Init(int argc, char** argv);

}  // namespace t88data
