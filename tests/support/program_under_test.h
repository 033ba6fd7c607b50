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

// A run that must fail: its input, where its output goes and the one line it
// must write on standard error.
struct FailingRun {
  const char* name;
  const char* input;
  std::string inputPath;  // standard input from here instead, when set
  OutputSink output;
  const char* err;
};

// Expects each run to exit with status 1, write exactly its line on standard
// error and, where standard output reaches the test, write `capturedOut` there.
inline void expectEachFails(std::initializer_list<FailingRun> runs,
                            const std::string& capturedOut) {
  for (const FailingRun& failing : runs) {
    SCOPED_TRACE(failing.name);
    RunOptions options;
    options.input = failing.input;
    options.inputPath = failing.inputPath;
    options.output = failing.output;
    ProgramRun result = run(options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, failing.output == OutputSink::kCaptured ? capturedOut : "");
    EXPECT_EQ(result.err, failing.err);
  }
}

#endif  // TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
