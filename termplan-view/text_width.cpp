#include "termplan-view/text_width.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "termplan-view/render_text.h"

namespace termplan::view {

namespace {

constexpr int kDefaultWidth = 100;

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

int textWidth(const ViewOptions& options) {
  if (options.width > 0) {
    return options.width;
  }
  if (options.output.empty()) {
    int columns = terminalColumns(STDOUT_FILENO);
    if (columns == 0) {
      columns = pipedToTerminalColumns();
    }
    if (columns > 0) {
      return std::max(columns, kMinimumTextWidth);
    }
  }
  const char* columns = std::getenv("COLUMNS");
  std::optional<int> given = columns != nullptr ? plainDecimal(columns) : std::nullopt;
  // A shell that knows no width may set COLUMNS to 0: that says nothing of the terminal.
  if (options.output.empty() && given && *given > 0) {
    return std::clamp(*given, kMinimumTextWidth, kMaximumTextWidth);
  }
  return kDefaultWidth;
}

}  // namespace termplan::view
