// Runs the built heapmerge with bytes on standard input and compares its
// standard output byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_under_test.h"

namespace heapmerge {

namespace {

TEST(Heapmerge, PrintsTheLeastTotalCost) {
  // Each sum goes back among the values, so 6 1 1 10 10 10 10 merges as 2, 12, 20, 22 and 42,
  // which add up to 98.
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
  // For n = 100000 the bracket is 5000049999, so the total is about -1.07 * 10^19, below the
  // 64-bit minimum of about -9.22 * 10^18. Each single sum still fits, being at least -2^31 *
  // 100000.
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
  // Here the message on standard output goes with a separate line on standard error and status 1.
  // The count alone decides: the two nines after 0 are not counted as given.
  expectEach({
      {"0", outOfRange, "heapmerge: merging needs at least two values, and 0 were given\n", 1},
      {"1 5", outOfRange, "heapmerge: merging needs at least two values, and 1 was given\n", 1},
      {"0 9 9", outOfRange, "heapmerge: merging needs at least two values, and 0 were given\n", 1},
  });
}

TEST(Heapmerge, BadInputIsRejectedWithNothingOnStandardOutput) {
  // A number ends at the first character that cannot continue it. In 3 1 2.5 3 the second value is
  // therefore read as 2, and the fault is told for value 3, starting at the point.
  expectEach({
      {"", "", "heapmerge: the count is missing\n", 1},
      {"many 1 2", "", "heapmerge: the count is not a 32-bit integer: \"many\"\n", 1},
      {"99999999999 1 2", "", "heapmerge: the count is not a 32-bit integer: \"99999999999\"\n", 1},
      {"-3 1 2 3", "", "heapmerge: the count -3 is negative\n", 1},
      {"4 1 2 3", "", "heapmerge: expected 4 values but input ended after 3\n", 1},
      {"2000000000 1 2 3", "", "heapmerge: expected 2000000000 values but input ended after 3\n",
       1},
      {"3 1 x 3", "", "heapmerge: value 2 of 3 is not a 32-bit integer: \"x\"\n", 1},
      {"3 1 2.5 3", "", "heapmerge: value 3 of 3 is not a 32-bit integer: \".5\"\n", 1},
      {"2 1 2147483648", "", "heapmerge: value 2 of 2 is not a 32-bit integer: \"2147483648\"\n",
       1},
      // A file exported with commas: the token is quoted where reading stopped.
      {"3 1,2,3", "", "heapmerge: value 2 of 3 is not a 32-bit integer: \",2,3\"\n", 1},
  });
}

TEST(Heapmerge, OutputLostAfterAFailureIsToldAfterIt) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs POSIX descriptors";
  }
  // The full device loses the result text, so standard output is expected empty. Standard error
  // must hold both lines in this order, the cause first and the lost output second.
  expectEach({
      {"1 5", "",
       "heapmerge: merging needs at least two values, and 1 was given\n"
       "heapmerge: cannot write the output: No space left on device\n",
       1, OutputSink::kFullDevice},
  });
}

}  // namespace

}  // namespace heapmerge
