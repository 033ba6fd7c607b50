// Runs the built heapmerge with bytes on standard input and compares its
// standard output byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "console_texts.h"
#include "program_under_test.h"
#include "terminal_session.h"

namespace {

TEST(Heapmerge, PrintsTheLeastTotalCost) {
  expectEach({
      {"4\n1 2 3 4\n", "19\n"},
      {"2 5 7", "12\n"},
      {"3 1 1 1", "5\n"},
      {"6 1 1 10 10 10 10", "98\n"},
      {"6 8 4 5 1 3 2", "55\n"},
      {"2 -5 3", "-2\n"},
      {"3 0 0 0", "0\n"},
      // Beyond 32 bits.
      {"3 2147483647 2147483647 2147483647", "10737418235\n"},
      {"2 -2147483648 -2147483648", "-4294967296\n"},
  });
}

TEST(Heapmerge, TotalBeyondSixtyFourBitsIsExact) {
  // Every sum stays the smallest value, so the merges form one chain costing
  // -2^31 * (2 + 3 + ... + n).
  const int n = 100000;
  std::string input = std::to_string(n);
  for (int i = 0; i < n; ++i) {
    input += " -2147483648";
  }
  ProgramRun result = run(input);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "-10737525612034916352\n");
}

TEST(Heapmerge, TooFewValuesPrintOutOfRange) {
  const std::string outOfRange = "ERROR!OUT OF RANGE.\n";
  expectEach({
      {"0", outOfRange, "heapmerge: merging needs at least two values, and 0 were given\n", 1},
      {"1 5", outOfRange, "heapmerge: merging needs at least two values, and 1 was given\n", 1},
      {"0 9 9", outOfRange, "heapmerge: merging needs at least two values, and 0 were given\n", 1},
  });
}

TEST(Heapmerge, BadInputIsRejectedWithNothingOnStandardOutput) {
  expectEach({
      {"", "", "heapmerge: the count is missing or not a 32-bit integer\n", 1},
      {"many 1 2", "", "heapmerge: the count is missing or not a 32-bit integer\n", 1},
      {"99999999999 1 2", "", "heapmerge: the count is missing or not a 32-bit integer\n", 1},
      {"-3 1 2 3", "", "heapmerge: the count -3 is negative\n", 1},
      {"4 1 2 3", "", "heapmerge: expected 4 values but input ended after 3\n", 1},
      {"2000000000 1 2 3", "", "heapmerge: expected 2000000000 values but input ended after 3\n",
       1},
      {"3 1 x 3", "", "heapmerge: value 2 of 3 is not a 32-bit integer\n", 1},
      {"3 1 2.5 3", "", "heapmerge: value 3 of 3 is not a 32-bit integer\n", 1},
      {"2 1 2147483648", "", "heapmerge: value 2 of 2 is not a 32-bit integer\n", 1},
  });
}

TEST(Heapmerge, NumbersReadAcrossTheReadersBlocksReadWhole) {
  // Standard input is read 64 KiB at a time; from a file the first block ends
  // inside the last value.
  const std::string head = "2 5";
  expectEach({fromFile(head + std::string((std::size_t{1} << 16) - head.size() - 2, '\n') + "1000",
                       "1005\n")});
}

TEST(Heapmerge, InputThatCannotBeReadOrOutputThatIsLostFails) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs POSIX descriptors";
  }
  expectEach(outputLost("heapmerge", "2 5 7"));
  TempDir directory;
  expectEach({
      {"", "", "heapmerge: cannot read the count: Is a directory\n", 1, OutputSink::kCaptured,
       directory.path()},
      {"1 5", "",
       "heapmerge: merging needs at least two values, and 1 was given\n"
       "heapmerge: cannot write the output: No space left on device\n",
       1, OutputSink::kFullDevice},
  });
}

TEST(Heapmerge, RunningOutOfMemoryIsToldInOneLine) {
  if (runsWindowsPrograms() || !addressSpaceCanBeLimited()) {
    GTEST_SKIP() << "needs an address-space limit the sanitizers do not reserve past";
  }
  std::string values = "3000000";
  for (int i = 0; i < 3000000; ++i) {
    values += " 1";
  }
  expectOutOfMemoryTold("heapmerge", values, "");
}

TEST(Heapmerge, OnATerminalWaitsForOneKeyBeforeExiting) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "on Windows the shell's pause waits";
  }
  // The total ends its line, so no empty line comes before the prompt.
  EXPECT_TRUE(waitsForOneKey(PROGRAM_PATH, "2 5 7\n", joined({"\n12\r\n", kPausePrompt})));
}

}  // namespace
