#include "termplan-view/terminal_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace termplan::view {

bool reachesTerminal(const std::string& output) {
  if (output.empty()) {
    return isatty(STDOUT_FILENO) != 0;
  }
  struct stat named {};
  // stat follows the links, /dev/stdout and /proc/self/fd/1 among them, to what they end at.
  if (stat(output.c_str(), &named) != 0 || !S_ISCHR(named.st_mode)) {
    return false;
  }
  // O_NONBLOCK: a serial line's open would otherwise wait for its carrier.
  int device = open(output.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (device < 0) {
    return false;  // not to be written at all, which the save then tells
  }
  bool terminal = isatty(device) != 0;
  close(device);
  return terminal;
}

}  // namespace termplan::view
