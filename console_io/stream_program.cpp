#include "console_io/stream_program.h"

#include <csignal>
#include <iostream>
#include <new>

#include "console_io/console_pause.h"
#include "console_io/out_of_memory.h"
#include "console_io/standard_streams.h"

namespace console_io {

namespace {

int runOverStandardStreams(std::string_view program, ProgramJob job) {
  StandardOutput standardOutput;
  OutputBuffer out(standardOutput);
  StandardInput standardInput;
  NumberReader in(standardInput, &out);
  bool done = false;
  try {
    done = job(in, out, std::cerr);
  } catch (const std::bad_alloc&) {
    out.discard();
    std::cerr << program << ": out of memory after reading " << in.numbersRead()
              << (in.numbersRead() == 1 ? " number\n" : " numbers\n");
  }
  bool written = out.finish(program, std::cerr);
  pauseConsole(out.atLineStart());
  return done && written ? 0 : 1;
}

}  // namespace

int runStreamProgram(std::string_view program, ProgramJob job) {
  endOutOfMemoryInOneLine(program);
#ifdef SIGXFSZ
  // A file-size limit makes a write fail with EFBIG, told like any failed
  // write, instead of ending the program silently.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  try {
    return runOverStandardStreams(program, job);
  } catch (const std::bad_alloc&) {
    // Not even the buffers could be had.
    std::cerr << program << ": out of memory\n";
    return 1;
  }
}

}  // namespace console_io
