// Start-up: settings, switches, console, options, data files, then the
// dispatcher for ever.
#pragma once

namespace shell {

int Main(int argc, char** argv);

}  // namespace shell
