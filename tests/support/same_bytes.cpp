/*
 * Checks two strings for equality and, when they differ, builds a failure message from both sizes
 * and a printable excerpt of each around the first difference.
 */
#include "tests/support/same_bytes.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t kContext = 16;

std::string around(const std::string& bytes, std::size_t offset) {
  // Offsets are unsigned, so one below 16 starts at 0 rather than wrapping. Offset 20 in 30 bytes
  // shows bytes 4 to 29.
  std::size_t first = offset < kContext ? 0 : offset - kContext;
  std::size_t last = std::min(bytes.size(), offset + kContext);
  return testing::PrintToString(bytes.substr(first, last - first));
}

}  // namespace

testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) {
    return testing::AssertionSuccess();
  }
  // With both ends given, a prefix parts at its own end: "abc" against "abcd" gives 3.
  auto parted = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  std::size_t offset = static_cast<std::size_t>(parted.first - actual.begin());
  return testing::AssertionFailure()
         << actual.size() << " bytes where " << expected.size() << " were expected; first "
         << "difference at offset " << offset << "\n  actual:   " << around(actual, offset)
         << "\n  expected: " << around(expected, offset);
}
