#include "output_check.h"

#include <cerrno>
#include <cstring>

bool outputWritten(std::ostream& out, const char* program, std::ostream& diagnostics) {
  out.flush();
  if (out.good()) {
    return true;
  }
  // A failed write ends all writing to the stream, so errno still holds its reason.
  diagnostics << program << ": cannot write the output: " << std::strerror(errno) << '\n';
  return false;
}
