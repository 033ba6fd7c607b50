// The intersection held against a plainly written reference on seeded random
// input: the same bytes on standard output, the same outcome, and one line on
// standard error exactly when it fails.
#include "tests/listmeet/common_values_reference.h"

#include <gtest/gtest.h>

#include "listmeet/listmeet.h"
#include "tests/console_io/agrees_with_reference.h"

namespace listmeet {

namespace {

// Mostly non-descending runs over a small range, so that values meet and
// repeat; now and then unsorted, or cut off before a terminator.
std::string randomSequences(SeededInput& random) {
  std::string text;
  for (int sequence = 0; sequence < 2; ++sequence) {
    long long length = random.oneIn(20) ? random.between(0, 30000) : random.between(0, 12);
    bool sorted = !random.oneIn(6);
    long long value = 0;
    for (long long i = 0; i < length; ++i) {
      value = sorted ? value + random.between(0, 2) + (value == 0 ? 1 : 0) : random.between(1, 9);
      text += (random.oneIn(300) ? random.token(1, 9) : std::to_string(value)) + random.separator();
    }
    if (!random.oneIn(12)) {
      text += std::to_string(random.between(-3, 0)) + random.separator();
    }
  }
  return text;
}

// The lists live to the end of a process; a test starts each run afresh.
std::string freshLists() {
  resetLists();
  return "";
}

TEST(CommonValuesReference, AgreesOnSeededInput) {
  EXPECT_TRUE(agreesWithReference(meetLists, commonValuesReference, randomSequences, freshLists));
}

}  // namespace

}  // namespace listmeet
