// Runs the program an end-to-end test executable was built for (the macro
// PROGRAM_PATH), and fails the test when a run outlasts its time.
#ifndef TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
#define TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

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
};

// Runs each case and expects exactly its standard output, standard error and
// exit status.
inline void expectEach(std::initializer_list<RunCase> cases) {
  for (const RunCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.inputPath.empty() ? c.input : c.inputPath));
    RunOptions options;
    options.input = c.input;
    options.inputPath = c.inputPath;
    options.output = c.output;
    ProgramRun result = run(options);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
  }
}

#endif  // TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
