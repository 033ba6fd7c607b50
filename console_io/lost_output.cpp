/*
 * Turns a write error into a yes-or-no answer and, where wanted, one line of explanation.
 */
#include "console_io/lost_output.h"

#include <cerrno>

namespace console_io {

bool tellIfLost(std::string_view program, const std::error_code& error, std::ostream& diagnostics,
                ReaderGone readerGone) {
  if (!error) {
    return false;
  }
  // Quiet drops only the message; the caller still gets true.
  bool quiet = readerGone == ReaderGone::kQuiet && error == std::errc::broken_pipe;
  if (!quiet) {
    diagnostics << program << ": cannot write the output: " << error.message() << '\n';
  }
  return true;
}

}  // namespace console_io
