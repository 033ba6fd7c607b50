// Running a stream program's job in-process, on scripted input, as its main
// would run it on standard input and output.
#ifndef TESTS_CONSOLE_IO_IN_PROCESS_RUN_H_
#define TESTS_CONSOLE_IO_IN_PROCESS_RUN_H_

#include <sstream>
#include <string>

#include "console_io/number_reader.h"
#include "console_io/output_buffer.h"
#include "console_io/stream_program.h"
#include "tests/console_io/iconv_text.h"
#include "tests/console_io/memory_streams.h"

struct InProcessRun {
  std::string out;  // what reached standard output
  std::string err;  // what the job and the output's finish said on standard error
  bool done;        // what the job returned
  OutputChoice output;
};

// Runs `job` as the program's frame does, its output finished at the end.
inline InProcessRun runInProcess(console_io::ProgramJob job, ScriptedInput& input,
                                 OutputChoice output = {}) {
  CapturedOutput printed(output.room, output.form);
  std::ostringstream diagnostics;
  bool done;
  {
    console_io::OutputBuffer out(printed, output.capacity);
    console_io::NumberReader in(input, &out);
    done = job(in, out, diagnostics);
    out.finish("program", diagnostics);
  }
  return InProcessRun{printed.bytes(), diagnostics.str(), done, output};
}

// What a reference says the run must give, its texts in GBK.
struct ExpectedRun {
  std::string out;
  bool done;
  std::string token = "";  // the quoted token standard error must name, if any
};

// "" when `run` gave exactly the expected output, in its texts' form and cut
// at its room, and the expected outcome, and said one line on standard error
// for the job's failure and one for output that was lost; otherwise what differs.
inline std::string differences(const InProcessRun& run, const ExpectedRun& expected) {
  std::string whole = expected.out;
  if (run.output.form == console_io::TextForm::kUtf8) {
    whole = iconvText(expected.out, "GBK", "UTF-8").value_or("(not GBK) " + expected.out);
  }
  const bool lost = whole.size() > run.output.room;
  std::ostringstream found;
  if (run.out != whole.substr(0, lost ? run.output.room : whole.size())) {
    found << "standard output differs; ";
  }
  if (run.done != expected.done) {
    found << "the job returned " << (run.done ? "true" : "false") << "; ";
  }
  std::size_t lines = 0;
  for (char c : run.err) {
    lines += c == '\n' ? 1 : 0;
  }
  std::size_t told = (run.done ? 0u : 1u) + (lost ? 1u : 0u);
  if (lines != told || (!run.err.empty() && run.err.back() != '\n')) {
    found << "standard error holds " << run.err.size() << " bytes in " << lines << " lines; ";
  }
  if (!expected.token.empty() && run.err.find(": " + expected.token) == std::string::npos) {
    found << "standard error does not quote " << expected.token << "; ";
  }
  return found.str();
}

#endif  // TESTS_CONSOLE_IO_IN_PROCESS_RUN_H_
