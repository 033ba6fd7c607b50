// Runs the built listmeet with bytes on standard input and compares its
// standard output byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/console_texts.h"
#include "tests/support/program_under_test.h"
#include "tests/support/same_bytes.h"

namespace listmeet {

namespace {

// The whole output of a run that prints `result` after the prompt.
std::string shown(std::string_view result) {
  return joined({kListmeetPrompt, result});
}

TEST(Listmeet, PrintsTheCommonValues) {
  expectEach({
      {"1 2 5 -1\n2 5 7 -1\n", shown("2 5 ")},
      {"2 -1 2 2 -1", shown("2 2 ")},    // repeated in the second list: repeated
      {"2 2 -1 2 -1", shown("2 ")},      // repeated in the first list: once
      {"1 3 -1 2 4 -1", shown("NULL")},  // nothing shared: no line end
      {"-1 1 2 -1", shown("NULL\n")},    // first list empty
      {"1 2 -1 -1", shown("NULL\n")},    // second list empty
      {"1 2 0 2 3 0", shown("2 ")},      // 0 ends a sequence too
      {"3 -7 3 -5", shown("3 ")},        // so does any negative value
      {"5 1 -1 1 5 -1", shown("5 ")},    // unsorted input walks as it stands
      {"2147483647 -1 1 2147483647 -1", shown("2147483647 ")},
      {"1 2 3 4 5 6 -1 1 2 3 4 5 6 -1", shown("1 2 3 4 5 6 ")},
      {"1 -2147483648 1 -1", shown("1 ")},
  });
}

TEST(Listmeet, AFailedReadEndsTheReadingAndIsReported) {
  expectEach({
      {"", shown("NULL\n"),
       "listmeet: input ended before the terminator of sequence 1, after 0 values\n", 1},
      // The second sequence never starts.
      {"1 2 3", shown("NULL\n"),
       "listmeet: input ended before the terminator of sequence 1, after 3 values\n", 1},
      {"1 99999999999 2 -1 1 -1", shown("NULL\n"),
       "listmeet: value 2 of sequence 1 is not a 32-bit integer: \"99999999999\"\n", 1},
      {"5 2147483648 -1 5 -1", shown("NULL\n"),
       "listmeet: value 2 of sequence 1 is not a 32-bit integer: \"2147483648\"\n", 1},
      // A file exported with commas: the token is quoted where reading stopped.
      {"1,2,5,-1 2 5 -1", shown("NULL\n"),
       "listmeet: value 2 of sequence 1 is not a 32-bit integer: \",2,5,-1\"\n", 1},
      // The second sequence ends early.
      {"1 2 -1 2 3", shown("2 "),
       "listmeet: input ended before the terminator of sequence 2, after 2 values\n", 1},
      {"1 2 -1 2 x 3 -1", shown("2 "),
       "listmeet: value 2 of sequence 2 is not a 32-bit integer: \"x\"\n", 1},
      {"1 2 -1 2.5 -1", shown("2 "),
       "listmeet: value 2 of sequence 2 is not a 32-bit integer: \".5\"\n", 1},
      {"1 -1 1", shown("1 "),
       "listmeet: input ended before the terminator of sequence 2, after 1 value\n", 1},
      {"1 -1 7 -", shown("NULL"),
       "listmeet: value 2 of sequence 2 is not a 32-bit integer: \"-\"\n", 1},
  });
}

TEST(Listmeet, LongListsRunInLinearTime) {
  const int n = 300000;
  std::string input;
  for (int i = 1; i <= n; ++i) {
    input += std::to_string(i) + ' ';
  }
  input += "-1\n";
  std::string shared;
  for (int i = 2; i <= 2 * n; i += 2) {
    input += std::to_string(i) + ' ';
    if (i <= n) {
      shared += std::to_string(i) + ' ';
    }
  }
  input += "-1\n";
  ProgramRun result = run(input, 20);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(sameBytes(result.out, shown(shared)));
}

}  // namespace

}  // namespace listmeet
