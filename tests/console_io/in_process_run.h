// Running a stream program's job in-process, on scripted input, as its main
// would run it on standard input and output.
#ifndef TESTS_CONSOLE_IO_IN_PROCESS_RUN_H_
#define TESTS_CONSOLE_IO_IN_PROCESS_RUN_H_

#include <sstream>
#include <string>

#include "memory_streams.h"
#include "number_reader.h"
#include "output_buffer.h"
#include "stream_program.h"

struct InProcessRun {
  std::string out;  // what reached standard output
  std::string err;  // what the job said on standard error
  bool done;        // what the job returned
};

inline InProcessRun runInProcess(
    console_io::ProgramJob job, ScriptedInput& input,
    std::size_t outputCapacity = console_io::OutputBuffer::kDefaultCapacity) {
  CapturedOutput printed;
  std::ostringstream diagnostics;
  bool done;
  {
    console_io::OutputBuffer out(printed, outputCapacity);
    console_io::NumberReader in(input, &out);
    done = job(in, out, diagnostics);
  }
  return InProcessRun{printed.bytes(), diagnostics.str(), done};
}

// What a reference says the run must give.
struct ExpectedRun {
  std::string out;
  bool done;
};

// "" when `run` gave exactly the expected output and outcome, and said one
// line on standard error exactly when it failed; otherwise what differs.
inline std::string differences(const InProcessRun& run, const ExpectedRun& expected) {
  std::ostringstream found;
  if (run.out != expected.out) {
    found << "standard output differs; ";
  }
  if (run.done != expected.done) {
    found << "the job returned " << (run.done ? "true" : "false") << "; ";
  }
  std::size_t lines = 0;
  for (char c : run.err) {
    lines += c == '\n' ? 1 : 0;
  }
  if (lines != (run.done ? 0u : 1u) || (!run.err.empty() && run.err.back() != '\n')) {
    found << "standard error holds " << run.err.size() << " bytes in " << lines << " lines; ";
  }
  return found.str();
}

#endif  // TESTS_CONSOLE_IO_IN_PROCESS_RUN_H_
