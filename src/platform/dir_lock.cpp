/*
 * Takes a non-blocking flock on a directory it opens for the purpose and sorts the outcome into a
 * LockResult.
 */
#include "platform/dir_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

LockResult LockDirectory(const char* dir, bool exclusive, int* fd) {
  int d = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return errno == ENOENT ? LockResult::Missing : LockResult::Failed;
  int r;
  do r = ::flock(d, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
  while (r < 0 && errno == EINTR);
  if (r == 0) {
    *fd = d;
    return LockResult::Held;
  }
  // close may change errno, so flock's reason is kept and put back.
  int e = errno;
  ::close(d);
  errno = e;
  return e == EWOULDBLOCK ? LockResult::Busy : LockResult::Failed;
}

}  // namespace platform
