// termplan: reads a course catalogue, schedules its courses by prerequisites and
// writes the eight semester timetables to a file.
#include <csignal>
#include <iostream>
#include <new>

#include "console_io/descriptor_sink.h"
#include "console_io/out_of_memory.h"
#include "console_io/output_buffer.h"
#include "console_io/program_streams.h"
#include "termplan/planner.h"

// Memory may already run out before main, in the C++ runtime's own start. An
// object given an init_priority is built before every object without one, in
// whichever file it is.
[[gnu::init_priority(101)]] const console_io::OutOfMemoryToldFromStartUp kOutOfMemoryTold(
    "termplan");

namespace {

constexpr int kStandardOutput = 1;

}  // namespace

int main() {
#ifndef _WIN32
  // A console that has gone must not end the run before the timetable is saved:
  // its writes fail instead, and the status tells at the end. (Windows has
  // neither signal: a write to a closed pipe fails there anyway.)
  std::signal(SIGPIPE, SIG_IGN);
  // A file-size limit makes a write fail with EFBIG, told like any failed
  // write, instead of ending the run with the old file half written.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  // Standard error buffers on its own rather than hand each piece to C's
  // stdio, which nothing here writes through: a long catalogue can have a
  // warning for each of a million lines. The dialogue flushes it, and the
  // console before it, wherever the two meet on one screen.
  std::ios_base::sync_with_stdio(false);
  std::cerr.unsetf(std::ios_base::unitbuf);
  std::cerr.tie(nullptr);
  console_io::useUtf8StandardStreams();
  int status = 1;
  console_io::DescriptorSink standardOutput(kStandardOutput);
  console_io::OutputBuffer console(standardOutput);
  try {
    // A terminal shows a person someone else's catalogue and file names; a
    // pipe or a file gets their bytes as they stand.
    termplan::ProgressText progressText = console_io::isScreen(kStandardOutput)
                                              ? termplan::ProgressText::kEscaped
                                              : termplan::ProgressText::kAsRead;
    status = termplan::runPlanner(std::cin, console, std::cerr, progressText);
  } catch (const std::bad_alloc&) {
    std::cerr << "termplan: out of memory" << '\n';
  }
  bool written = console.finish("termplan", std::cerr);
  std::cerr.flush();
  return written ? status : 1;
}
