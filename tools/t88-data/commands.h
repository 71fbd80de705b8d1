// The subcommands of t88-data; each returns the exit status.
#pragma once

#include <string>

namespace t88data {

int Init(int argc, char** argv);
int Check(int argc, char** argv);
int Repair(int argc, char** argv);
int Dump(int argc, char** argv);
int Load(int argc, char** argv);

// Takes the installation's lock, exclusive for writers and shared for
// readers, held until the tool ends. When a run of the program (or another
// writer) holds it, says so and returns false.
bool LockInstallation(const std::string& dir, bool exclusive);

}  // namespace t88data
