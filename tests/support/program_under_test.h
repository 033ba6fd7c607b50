// Runs the program an end-to-end test executable was built for (the macro
// PROGRAM_PATH), and fails the test when a run outlasts its time.
#ifndef TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
#define TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_

#include <gtest/gtest.h>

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

#endif  // TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
