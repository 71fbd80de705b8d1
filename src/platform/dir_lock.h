// An advisory lock on a directory: one writer, or any number of readers,
// per installation. The lock is held on the directory itself, so it adds no
// file and changes no byte, and it dies with its process.
#pragma once

namespace platform {

// Missing: the directory does not exist, so there is nothing to lock.
enum class LockResult { Held, Busy, Missing, Failed };

// Takes the lock on `dir` without waiting; on Held, *fd keeps it until the
// process ends (or the descriptor is closed).
LockResult LockDirectory(const char* dir, bool exclusive, int* fd);

}  // namespace platform
