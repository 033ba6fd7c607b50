// The merge held against a plainly written reference on seeded random input:
// the same bytes on standard output, the same outcome, and one line on
// standard error exactly when it fails.
#include "tests/heapmerge/merge_reference.h"

#include <gtest/gtest.h>

#include "heapmerge/merge.h"
#include "tests/console_io/agrees_with_reference.h"

namespace heapmerge {

namespace {

// Small values, so that equal sums are common, or values at the 32-bit limits,
// so that sums pass 64 bits; now and then a count the values do not back.
std::string randomValues(SeededInput& random) {
  long long count = random.oneIn(20) ? random.between(0, 30000) : random.between(0, 30);
  bool extreme = random.oneIn(4);
  std::string text =
      random.oneIn(25) ? random.token(-2, 5) : std::to_string(count + (random.oneIn(10) ? 1 : 0));
  for (long long i = 0; i < count; ++i) {
    text += random.separator() +
            (extreme ? random.token(-2147483648LL, 2147483647LL) : random.token(-20, 20));
  }
  return text;
}

std::string nothingToCheck() {
  return "";
}

TEST(MergeReference, AgreesOnSeededInput) {
  EXPECT_TRUE(agreesWithReference(runMerge, mergeReference, randomValues, nothingToCheck));
}

}  // namespace

}  // namespace heapmerge
