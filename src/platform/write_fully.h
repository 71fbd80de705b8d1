// Writing a whole buffer to a stream (a pipe, a device, a file opened for
// writing): write(2) may move fewer bytes than asked, or be interrupted by a
// signal (Ctrl-C while printing), and neither is a failure.
#pragma once

#include <cstddef>

namespace platform {

// Writes all n bytes to fd, going on after a short write and after EINTR.
// 0 when everything is written, else the error number (EIO for a write that
// moved nothing without saying why).
int WriteFully(int fd, const void* data, size_t n);

}  // namespace platform
