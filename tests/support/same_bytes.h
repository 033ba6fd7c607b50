// Comparing long byte strings so that a failure shows where they part.
#ifndef TESTS_SUPPORT_SAME_BYTES_H_
#define TESTS_SUPPORT_SAME_BYTES_H_

#include <gtest/gtest.h>

#include <string>

// Success when `actual` equals `expected`; otherwise the sizes, the first
// differing offset and a few bytes on both sides of it in each.
testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected);

#endif  // TESTS_SUPPORT_SAME_BYTES_H_
