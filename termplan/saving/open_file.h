// A file descriptor that is closed when it goes.
#ifndef TERMPLAN_SAVING_OPEN_FILE_H_
#define TERMPLAN_SAVING_OPEN_FILE_H_

#include <unistd.h>

#include <system_error>

#include "console_io/status.h"

namespace termplan {

// Closed when it goes, unless closed before.
struct OpenFile {
  explicit OpenFile(int opened = -1) : descriptor(opened) {}
  ~OpenFile() { close(); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  // No error, or why closing failed.
  std::error_code close() {
    int closing = descriptor;
    descriptor = -1;
    return closing < 0 || ::close(closing) == 0 ? std::error_code() : console_io::lastSystemError();
  }
  int descriptor;  // -1 once closed
};

}  // namespace termplan

#endif  // TERMPLAN_SAVING_OPEN_FILE_H_
