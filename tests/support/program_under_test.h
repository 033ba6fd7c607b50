// Runs the program an end-to-end test executable was built for (the macro
// PROGRAM_PATH), and fails the test when a run outlasts its time.
#ifndef TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
#define TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_

#include <string>
#include <vector>

#include "tests/support/run_cases.h"

inline ProgramRun run(const RunOptions& options) {
  return runChecked(PROGRAM_PATH, options);
}

// Feeds `input`, then end of input.
inline ProgramRun run(const std::string& input, int timeoutSeconds = 60) {
  RunOptions options;
  options.input = input;
  options.timeoutSeconds = timeoutSeconds;
  return run(options);
}

inline void expectEach(const std::vector<RunCase>& cases) {
  expectEach(PROGRAM_PATH, cases);
}

#endif  // TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
