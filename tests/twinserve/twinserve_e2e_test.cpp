// Runs the built twinserve with bytes on standard input and compares its
// standard output byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/console_texts.h"
#include "tests/support/program_under_test.h"
#include "tests/support/same_bytes.h"

namespace twinserve {

namespace {

// The whole output of a run that prints `order`.
std::string shown(std::string_view order) {
  return joined({kTwinservePrompt, order});
}
const std::string kNobody = joined({kTwinservePrompt, kNobodyQueueing});

TEST(Twinserve, PrintsTheLeavingOrder) {
  expectEach({
      {"8 2 1 3 9 4 11 13 15", shown("1 3 2 9 11 4 13 15")},
      {"3 2 4 6", shown("2 4 6")},
      {"3 1 2 4", shown("1 2 4")},
      {"4 1 3 5 2", shown("1 3 2 5")},
      {"7 1 3 5 2 4 6 8", shown("1 3 2 5 4 6 8")},
      {"3 -3 -2 5", shown("-3 5 -2")},
      {"2 1 3", shown("1 3")},
      {"1 7", shown("7")},
      {"1 0", shown("0")},
      {"3\n-2147483648 2147483647 -1\n", shown("2147483647 -1 -2147483648")},
  });
}

TEST(Twinserve, NobodyQueueing) {
  expectEach({{"0", kNobody}, {"0 5 6", kNobody}, {"-3 1 2", kNobody}, {"-2147483648", kNobody}});
}

TEST(Twinserve, BadInputIsToldOnStandardErrorAndServesWhatWasRead) {
  expectEach({
      {"", kNobody, "twinserve: input ended before the count\n", 1},
      {" \n\t", kNobody, "twinserve: input ended before the count\n", 1},
      {"none", kNobody, "twinserve: the count is not a 32-bit integer: \"none\"\n", 1},
      {"abc 1 2", kNobody, "twinserve: the count is not a 32-bit integer: \"abc\"\n", 1},
      {"99999999999 1 2", kNobody,
       "twinserve: the count is not a 32-bit integer: \"99999999999\"\n", 1},
      {"5 1 2", shown("1 2"),
       "twinserve: expected 5 numbers but input ended after 2; serving the 2 read\n", 1},
      {"2000000000 1 3 2", shown("1 3 2"),
       "twinserve: expected 2000000000 numbers but input ended after 3; serving the 3 read\n", 1},
      {"4 1 3 x 2", shown("1 3"),
       "twinserve: number 3 of 4 is not a 32-bit integer: \"x\"; serving the 2 read\n", 1},
      {"3 2 4.5 6", shown("2 4"),
       "twinserve: number 3 of 3 is not a 32-bit integer: \".5\"; serving the 2 read\n", 1},
      {"2 1 99999999999", shown("1"),
       "twinserve: number 2 of 2 is not a 32-bit integer: \"99999999999\"; serving the 1 read\n",
       1},
      {"3 abc", kNobody,
       "twinserve: number 1 of 3 is not a 32-bit integer: \"abc\"; serving the 0 read\n", 1},
      {"2 1 -", shown("1"),
       "twinserve: number 2 of 2 is not a 32-bit integer: \"-\"; serving the 1 read\n", 1},
      // A file exported with commas: the token is quoted where reading stopped.
      {"3 1,2,3", shown("1"),
       "twinserve: number 2 of 3 is not a 32-bit integer: \",2,3\"; serving the 1 read\n", 1},
      // A mark anywhere but the very start is a token like any other.
      {"2 1 \xEF\xBB\xBF"
       "2",
       shown("1"),
       "twinserve: number 2 of 2 is not a 32-bit integer: \"\\xEF\\xBB\\xBF2\"; serving the 1 "
       "read\n",
       1},
  });
}

TEST(Twinserve, ServesManyPeopleInLinearTime) {
  // People 1 ... n: A releases all n/2 odd numbers with one even number after
  // every two, then the rest of B follows. Walking line A once per cycle would
  // take minutes at this size.
  const int n = 400000;
  std::string input = std::to_string(n);
  for (int i = 1; i <= n; ++i) {
    input += ' ' + std::to_string(i);
  }
  std::string order;
  int nextEven = 2;
  for (int odd = 1; odd < n; odd += 4) {
    order +=
        std::to_string(odd) + ' ' + std::to_string(odd + 2) + ' ' + std::to_string(nextEven) + ' ';
    nextEven += 2;
  }
  for (; nextEven <= n; nextEven += 2) {
    order += std::to_string(nextEven) + ' ';
  }
  order.pop_back();
  ProgramRun result = run(input, 20);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(sameBytes(result.out, shown(order)));
}

}  // namespace

}  // namespace twinserve
