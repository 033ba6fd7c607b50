// Holding a stream program's job against its reference over seeded random input.
#ifndef TESTS_CONSOLE_IO_AGREES_WITH_REFERENCE_H_
#define TESTS_CONSOLE_IO_AGREES_WITH_REFERENCE_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console_io/stream_program.h"
#include "tests/console_io/in_process_run.h"
#include "tests/console_io/seeded_input.h"

// What a job must give for `bytes`, when the input fails at their end with
// errno `failure` (0: it simply ends).
using Reference = ExpectedRun (*)(const std::string& bytes, int failure);

// Runs `job` on `runs` inputs that `write` makes from the seeds 1, 2, ..., each
// cut into random blocks, now and then failing, its output going where
// SeededInput::output says.
// Success when each run agreed with `reference` and `afterRun` (called after
// each) returned ""; otherwise the first seed that failed, its input and why.
inline testing::AssertionResult agreesWithReference(console_io::ProgramJob job, Reference reference,
                                                    std::string (*write)(SeededInput&),
                                                    std::string (*afterRun)(), int runs = 400) {
  for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(runs); ++seed) {
    SeededInput random(seed);
    ScriptedInput input = random.scripted(write(random));
    InProcessRun run = runInProcess(job, input, random.output());
    std::string failure = afterRun();
    failure += differences(run, reference(input.bytes(), input.failure()));
    if (!failure.empty()) {
      return testing::AssertionFailure() << "seed " << seed << ": " << failure << "input "
                                         << testing::PrintToString(input.bytes());
    }
  }
  return testing::AssertionSuccess();
}

#endif  // TESTS_CONSOLE_IO_AGREES_WITH_REFERENCE_H_
