/*
 * Calls write again and again, moving past the bytes each call took, until none remain or one
 * fails.
 */
#include "console_io/write_all.h"

#include <cerrno>

#include "console_io/status.h"

namespace console_io {

std::error_code writeAll(int descriptor, const char* bytes, std::size_t count,
                         DescriptorWrite write) {
  while (count > 0) {
    ssize_t written = write(descriptor, bytes, count);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return lastSystemError();
    }
    // A write that returns 0 has not set errno, which may hold an older error.
    if (written == 0) {
      return errnoCode(EIO);
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return {};
}

}  // namespace console_io
