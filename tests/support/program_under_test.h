// Runs the program an end-to-end test executable was built for (the macro
// PROGRAM_PATH), and fails the test when a run outlasts its time.
#ifndef TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
#define TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "run_program.h"

inline ProgramRun run(const RunOptions& options) {
  ProgramRun result = runProgram(PROGRAM_PATH, options);
  EXPECT_FALSE(result.timedOut);
  return result;
}

// Feeds `input`, then end of input.
inline ProgramRun run(const std::string& input, int timeoutSeconds = 60) {
  RunOptions options;
  options.input = input;
  options.timeoutSeconds = timeoutSeconds;
  return run(options);
}

// One row of a table of runs: what goes in and what must come out.
struct RunCase {
  std::string input;
  std::string out;  // standard output, whole ("" where it does not reach the test)
  std::string err = "";
  int exitCode = 0;
  OutputSink output = OutputSink::kCaptured;
  std::string inputPath = "";  // standard input from here instead of `input`, when set
  bool inputFromFile = false;  // standard input from a file holding `input`, not a pipe
};

// A case whose input comes from a file, so that the system's reads of it end
// at fixed offsets (a pipe's reads end wherever the writer's writes did).
inline RunCase fromFile(const std::string& input, const std::string& out) {
  RunCase c{input, out};
  c.inputFromFile = true;
  return c;
}

// Runs each case and expects exactly its standard output, standard error and
// exit status.
inline void expectEach(const std::vector<RunCase>& cases) {
  for (const RunCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.inputPath.empty() ? c.input : c.inputPath));
    RunOptions options;
    options.input = c.input;
    options.inputPath = c.inputPath;
    options.output = c.output;
    TempDir folder;
    if (c.inputFromFile) {
      options.inputPath = folder.file("input");
      writeFile(options.inputPath, c.input);
    }
    ProgramRun result = run(options);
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

#endif  // TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
