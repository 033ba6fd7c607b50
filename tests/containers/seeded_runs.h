// Running a container check over many seeded runs, for the unit tests.
#ifndef TESTS_CONTAINERS_SEEDED_RUNS_H_
#define TESTS_CONTAINERS_SEEDED_RUNS_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/containers/choices.h"

// Success when `check` finds no disagreement in `runs` runs of `operations`
// choices each, seeded 1, 2, ...; otherwise the first seed that failed and why.
inline testing::AssertionResult agreesOverSeededRuns(std::string (*check)(Choices&), int runs,
                                                     int operations) {
  for (int seed = 1; seed <= runs; ++seed) {
    SeededChoices choices(static_cast<std::uint32_t>(seed), operations);
    std::string failure = check(choices);
    if (!failure.empty()) {
      return testing::AssertionFailure() << "seed " << seed << ", " << failure;
    }
  }
  return testing::AssertionSuccess();
}

#endif  // TESTS_CONTAINERS_SEEDED_RUNS_H_
