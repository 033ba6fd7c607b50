#include "standard_streams.h"

#include <cerrno>
#include <climits>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace console_io {

SourceRead StandardInput::read(char* into, std::size_t capacity) {
#ifdef _WIN32
  // _read, unlike fread, returns after one line at a console, and keeps text mode.
  unsigned asked = capacity < INT_MAX ? static_cast<unsigned>(capacity) : INT_MAX;
  int got = _read(0, into, asked);
#else
  ssize_t got;
  do {
    got = ::read(STDIN_FILENO, into, capacity);
  } while (got < 0 && errno == EINTR);
#endif
  if (got < 0) {
    return SourceRead{0, errno != 0 ? errno : EIO};
  }
  return SourceRead{static_cast<std::size_t>(got), 0};
}

int StandardOutput::write(const char* bytes, std::size_t count) {
#ifdef _WIN32
  if (std::fwrite(bytes, 1, count, stdout) != count || std::fflush(stdout) != 0) {
    return errno != 0 ? errno : EIO;
  }
#else
  while (count > 0) {
    ssize_t written = ::write(STDOUT_FILENO, bytes, count);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
#endif
  return 0;
}

}  // namespace console_io
