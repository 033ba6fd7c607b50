#include <windows.h>

#include <cerrno>
#include <climits>

#include "console_io/status.h"
#include "console_io/write_all.h"

namespace console_io {

std::error_code writeAll(int descriptor, const char* bytes, std::size_t count,
                         DescriptorWrite write) {
  while (count > 0) {
    // _write takes an unsigned count and returns an int.
    const unsigned asked = count < INT_MAX ? static_cast<unsigned>(count) : INT_MAX;
    errno = 0;  // _write may fail without setting it
    int written = write(descriptor, bytes, asked);
    if (written < 0) {
      // The C library tells a pipe whose reader has gone as EINVAL; POSIX, and
      // so the programs' message, as a broken pipe.
      const DWORD reason = GetLastError();
      if (reason == ERROR_NO_DATA || reason == ERROR_BROKEN_PIPE ||
          reason == ERROR_PIPE_NOT_CONNECTED) {
        return errnoCode(EPIPE);
      }
      return errnoCode(errno != 0 ? errno : EIO);
    }
    if (written == 0) {
      return errnoCode(EIO);
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return {};
}

}  // namespace console_io
