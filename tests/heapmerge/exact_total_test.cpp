/*
 * Checks that ExactTotal adds signed 64-bit values exactly and prints the total in decimal. One
 * test feeds totalOf short lists with known answers; the other adds long random runs and compares
 * the text with decimal() over a 128-bit sum built from the same values.
 */
#include "heapmerge/exact_total.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>

#include "tests/heapmerge/exact_sum.h"

namespace heapmerge {

namespace {

std::string totalOf(std::initializer_list<std::int64_t> sums) {
  ExactTotal total;
  for (std::int64_t sum : sums) {
    total.add(sum);
  }
  return total.toDecimal();
}

TEST(ExactTotal, PrintsSumsAcrossEveryHalfAndChunkBoundary) {
  const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(totalOf({}), "0");
  EXPECT_EQ(totalOf({-1}), "-1");
  EXPECT_EQ(totalOf({5, -5}), "0");
  EXPECT_EQ(totalOf({999999999}), "999999999");
  EXPECT_EQ(totalOf({1000000000}), "1000000000");
  EXPECT_EQ(totalOf({1000000000000000000}), "1000000000000000000");
  EXPECT_EQ(totalOf({kMax}), "9223372036854775807");
  EXPECT_EQ(totalOf({kMax, 1}), "9223372036854775808");
  EXPECT_EQ(totalOf({kMax, kMax, 2}), "18446744073709551616");  // 2^64
  EXPECT_EQ(totalOf({kMin}), "-9223372036854775808");
  EXPECT_EQ(totalOf({kMin, kMin}), "-18446744073709551616");
  // Two kMin make -2^64, whose low 64 bits are all zero, so adding 1 changes only the low half
  // while the total stays negative.
  EXPECT_EQ(totalOf({kMin, kMin, 1}), "-18446744073709551615");
}

TEST(ExactTotal, AgreesWithA128BitIntegerOverLongRandomRuns) {
  std::mt19937_64 random(20261220);
  // Merge sums of 32-bit values lie within +-2^62.
  std::uniform_int_distribution<std::int64_t> sum(-(std::int64_t{1} << 62), std::int64_t{1} << 62);
  for (int run = 0; run < 200; ++run) {
    ExactTotal total;
    ExactSum expected = 0;
    // Even runs hold no positive value, so about 2000 * 2^61, near -2^72, piles up, well past 64
    // bits. Odd runs keep both signs.
    bool negativeRun = run % 2 == 0;
    for (int i = 0; i < 2000; ++i) {
      std::int64_t value = sum(random);
      if (negativeRun && value > 0) {
        value = -value;
      }
      total.add(value);
      expected += value;
    }
    ASSERT_EQ(total.toDecimal(), decimal(expected));
  }
}

}  // namespace

}  // namespace heapmerge
