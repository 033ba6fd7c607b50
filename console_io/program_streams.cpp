/*
 * Leaves the POSIX streams untouched and asks isatty about terminals.
 */
#include "console_io/program_streams.h"

#include <unistd.h>

namespace console_io {

void useUtf8StandardStreams() {}

bool isScreen(int descriptor) {
  return isatty(descriptor) != 0;
}

}  // namespace console_io
