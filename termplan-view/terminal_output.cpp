#include "termplan-view/terminal_output.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace termplan::view {

namespace {

// The width of the terminal `descriptor` is, or 0.
int terminalColumns(int descriptor) {
  struct winsize size {};
  return isatty(descriptor) != 0 && ioctl(descriptor, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

// The width of the terminal a pipe on standard output most likely ends at (a
// pager, `| head`): the process's own terminal. 0 when there is none.
int pipedToTerminalColumns() {
  struct stat output {};
  if (fstat(STDOUT_FILENO, &output) != 0 || !S_ISFIFO(output.st_mode)) {
    return 0;
  }
  int terminal = open("/dev/tty", O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (terminal < 0) {
    return 0;
  }
  int columns = terminalColumns(terminal);
  close(terminal);
  return columns;
}

}  // namespace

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

bool outputAndErrorShareATerminal() {
  struct stat output {};
  struct stat error {};
  return isatty(STDOUT_FILENO) != 0 && isatty(STDERR_FILENO) != 0 &&
         fstat(STDOUT_FILENO, &output) == 0 && fstat(STDERR_FILENO, &error) == 0 &&
         output.st_rdev == error.st_rdev;
}

int standardOutputColumns() {
  int columns = terminalColumns(STDOUT_FILENO);
  return columns != 0 ? columns : pipedToTerminalColumns();
}

}  // namespace termplan::view
