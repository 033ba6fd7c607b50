#include "console_io/write_all.h"

#include <cerrno>

namespace console_io {

int writeAll(int descriptor, const char* bytes, std::size_t count, DescriptorWrite write) {
  while (count > 0) {
    ssize_t written = write(descriptor, bytes, count);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    if (written == 0) {
      return EIO;
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace console_io
