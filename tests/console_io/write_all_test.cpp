#include "console_io/write_all.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using console_io::writeAll;

// A stand-in for the system's write: each call takes the next step, either
// up to `most` bytes or a failure with `error`.
struct Step {
  std::size_t most;
  int error = 0;
};
std::vector<Step> steps;
std::size_t calls = 0;
std::string written;

ssize_t scriptedWrite(int /*descriptor*/, const void* bytes, std::size_t count) {
  // A call past the end of the script takes all it is offered.
  Step step = calls < steps.size() ? steps[calls] : Step{count};
  ++calls;
  if (step.error != 0) {
    errno = step.error;
    return -1;
  }
  std::size_t taken = step.most < count ? step.most : count;
  written.append(static_cast<const char*>(bytes), taken);
  return static_cast<ssize_t>(taken);
}

int writeScripted(const std::string& bytes, std::vector<Step> script) {
  steps = std::move(script);
  calls = 0;
  written.clear();
  return writeAll(1, bytes.data(), bytes.size(), scriptedWrite).value();
}

TEST(WriteAll, GoesOnAfterShortAndInterruptedWrites) {
  // The calls take "ti", fail, take "m", fail, then take the remaining six bytes, as 100 is capped
  // at what is offered.
  EXPECT_EQ(writeScripted("timetable", {{2}, {0, EINTR}, {1}, {0, EINTR}, {100}}), 0);
  EXPECT_EQ(written, "timetable");
  EXPECT_EQ(calls, 5u);
}

TEST(WriteAll, AWriteThatTakesNothingFailsInsteadOfRetryingForEver) {
  // The second step returns 0 without setting errno, so EIO has to come from writeAll itself.
  EXPECT_EQ(writeScripted("timetable", {{4}, {0}}), EIO);
  EXPECT_EQ(written, "time");
  EXPECT_EQ(calls, 2u);
}

TEST(WriteAll, AFailedWriteGivesItsReasonAndWritesNoMore) {
  EXPECT_EQ(writeScripted("timetable", {{3}, {0, ENOSPC}}), ENOSPC);
  EXPECT_EQ(written, "tim");
  EXPECT_EQ(calls, 2u);
}

TEST(WriteAll, NothingToWriteCallsNoWrite) {
  EXPECT_EQ(writeScripted("", {{0, EBADF}}), 0);
  EXPECT_EQ(calls, 0u);
}

}  // namespace
