/*
 * Repeats write(2) from where the last one stopped until nothing remains or an error other than
 * EINTR ends it.
 */
#include "platform/write_fully.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

int WriteFully(int fd, const void* data, size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t done = ::write(fd, p, n);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return done < 0 ? errno : EIO;
    p += done;
    n -= static_cast<size_t>(done);
  }
  return 0;
}

}  // namespace platform
