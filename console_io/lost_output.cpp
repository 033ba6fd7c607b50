#include "lost_output.h"

#include <cstring>

namespace console_io {

void tellLostOutput(std::string_view program, int error, std::ostream& diagnostics) {
  diagnostics << program << ": cannot write the output: "
              << (error != 0 ? std::strerror(error) : "unknown error") << '\n';
}

}  // namespace console_io
