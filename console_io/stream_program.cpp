#include "stream_program.h"

#include <iostream>

#include "console_pause.h"
#include "standard_streams.h"

namespace console_io {

int runStreamProgram(std::string_view program, ProgramJob job) {
  StandardOutput standardOutput;
  OutputBuffer out(standardOutput);
  StandardInput standardInput;
  NumberReader in(standardInput, &out);
  bool done = job(in, out, std::cerr);
  bool written = out.finish(program, std::cerr);
  pauseConsole(out.atLineStart());
  return done && written ? 0 : 1;
}

}  // namespace console_io
