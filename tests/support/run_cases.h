// Tables of runs of a built program: what goes in, and exactly what must come
// out. The one helper every end-to-end table is written with.
#ifndef TESTS_SUPPORT_RUN_CASES_H_
#define TESTS_SUPPORT_RUN_CASES_H_

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"

// Runs `program` as `options` say, failing the test when it outlasts its time.
inline ProgramRun runChecked(const std::string& program, const RunOptions& options) {
  ProgramRun result = runProgram(program, options);
  EXPECT_FALSE(result.timedOut);
  return result;
}

// One row of a table of runs: what goes in and what must come out.
struct RunCase {
  std::string input;
  std::string out;  // standard output, whole ("" where it does not reach the test)
  std::string err = "";
  int exitCode = 0;
  OutputSink output = OutputSink::kCaptured;
  std::string inputPath = "";         // standard input from here instead of `input`, when set
  bool inputFromFile = false;         // standard input from a file holding `input`, not a pipe
  std::string workingDirectory = "";  // the tests' own when empty
};

// A case whose input comes from a file, so that the system's reads of it end
// at fixed offsets (a pipe's reads end wherever the writer's writes did).
inline RunCase fromFile(const std::string& input, const std::string& out) {
  RunCase c{input, out};
  c.inputFromFile = true;
  return c;
}

// Runs `program` on each case and expects exactly its standard output,
// standard error and exit status.
inline void expectEach(const std::string& program, const std::vector<RunCase>& cases) {
  for (const RunCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.inputPath.empty() ? c.input : c.inputPath));
    RunOptions options;
    options.input = c.input;
    options.inputPath = c.inputPath;
    options.output = c.output;
    options.workingDirectory = c.workingDirectory;
    TempDir folder;
    if (c.inputFromFile) {
      options.inputPath = folder.file("input");
      writeFile(options.inputPath, c.input);
    }
    ProgramRun result = runChecked(program, options);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
  }
}

// The runs of `input` whose standard output is lost (a full device, a closed
// descriptor, a pipe whose reader has gone), each told on standard error.
inline std::vector<RunCase> outputLost(std::string_view program, const std::string& input) {
  const std::string told = std::string(program) + ": cannot write the output: ";
  return {
      {input, "", told + "No space left on device\n", 1, OutputSink::kFullDevice},
      {input, "", told + "Bad file descriptor\n", 1, OutputSink::kClosed},
      {input, "", told + "Broken pipe\n", 1, OutputSink::kReaderGone},
  };
}

#endif  // TESTS_SUPPORT_RUN_CASES_H_
