// Runs the program an end-to-end test executable was built for (the macro
// PROGRAM_PATH), and fails the test when a run outlasts its time.
#ifndef TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
#define TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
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

// A run of `program` over `input` given too little memory for it: it must
// say so in one line, after how many numbers it read, and exit with status 1,
// having written `out` (what it had written out before) and nothing more.
inline void expectOutOfMemoryTold(std::string_view program, std::string input,
                                  std::string_view out) {
  RunOptions options;
  options.input = std::move(input);
  options.addressSpaceLimitBytes = std::size_t{32} << 20;
  ProgramRun result = run(options);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, out);
  const std::string told = std::string(program) + ": out of memory after reading ";
  EXPECT_EQ(result.err.compare(0, told.size(), told), 0) << result.err;
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  EXPECT_NE(result.err.find(" numbers\n"), std::string::npos) << result.err;
}

#endif  // TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
