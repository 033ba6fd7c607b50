#include "console_io/lost_output.h"

#include <cstring>

namespace console_io {

const char* systemReason(int error) {
  return error != 0 ? std::strerror(error) : "unknown error";
}

void tellLostOutput(std::string_view program, int error, std::ostream& diagnostics) {
  diagnostics << program << ": cannot write the output: " << systemReason(error) << '\n';
}

}  // namespace console_io
