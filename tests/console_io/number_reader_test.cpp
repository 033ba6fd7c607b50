/*
 * Holds NumberReader to a stream's formatted int read: it and StreamReader take the same bytes,
 * and readAll turns each into a list of outcomes to compare. Later tests script the source
 * themselves to check how often it is asked, when tied output is flushed and what a read gives
 * after a failed one.
 */
#include "console_io/number_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include "tests/console_io/integer_edges.h"
#include "tests/console_io/memory_streams.h"
#include "tests/console_io/stream_reader.h"

namespace {

using console_io::NumberRead;
using console_io::NumberReader;

TEST(NumberReader, ReadsAsAStreamReadsAnInt) {
  for (const std::string& bytes : kIntegerEdges) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    ScriptedInput input(bytes);
    NumberReader reader(input);
    StreamReader expected(bytes);
    // Both lists stop at the first failure, so for "99999999999999999999999 1" only the
    // overflowing read is compared and the 1 is never asked for.
    EXPECT_EQ(readAll(reader), readAll(expected));
  }
}

// The reader's own block ends wherever its source's reads end, so cutting the
// input at every point carries every number, sign and run of whitespace
// across a block boundary.
TEST(NumberReader, ReadsTheSameWhereverTheInputIsCut) {
  for (const std::string& bytes : kIntegerEdges) {
    for (std::size_t cut = 1; cut <= bytes.size(); ++cut) {
      // The first list repeats the cut throughout; the second cuts once, as its next block holds
      // all the rest. Empty input has no cut and skips this loop.
      for (const std::vector<std::size_t>& blocks :
           {std::vector<std::size_t>{cut}, std::vector<std::size_t>{cut, bytes.size()}}) {
        SCOPED_TRACE(testing::PrintToString(bytes) + " cut every " + std::to_string(blocks[0]));
        ScriptedInput input(bytes, blocks);
        NumberReader reader(input);
        StreamReader expected(bytes);
        EXPECT_EQ(readAll(reader), readAll(expected));
      }
    }
  }
}

TEST(NumberReader, AFailedReadIsToldAndCutsOffTheNumberItMeets) {
  for (const std::string& bytes : kIntegerEdges) {
    for (std::size_t cut : {std::size_t{1}, std::size_t{3}, bytes.size()}) {
      SCOPED_TRACE(testing::PrintToString(bytes) + " cut every " + std::to_string(cut));
      ScriptedInput input(bytes, {cut}, EIO);
      NumberReader reader(input);
      // With EIO at the end, "1 2 3" gives 1, 2 and then a read error, since the 3 might have gone
      // on; in "+345 " the space completes the number first.
      StreamReader expected(bytes, EIO);
      EXPECT_EQ(readAll(reader), readAll(expected));
    }
  }
}

TEST(NumberReader, StaysAtTheEndOnceThere) {
  ScriptedInput input("8");
  NumberReader reader(input);
  int value = 0;
  EXPECT_EQ(reader.read(value), NumberRead::kValue);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(reader.read(value), NumberRead::kEnded);
  EXPECT_EQ(reader.read(value), NumberRead::kEnded);
  EXPECT_EQ(reader.error().value(), 0);
  // The source said once that the input had ended; it is not asked again.
  EXPECT_EQ(input.reads(), 2);
}

TEST(NumberReader, AsksForMoreOnlyWhenTheNumberRunsToTheEndOfItsBlock) {
  // At a terminal each read gives one line; the first number must not wait
  // for the second line.
  ScriptedInput input("3\n4 5\n", {2, 4});
  NumberReader reader(input);
  int value = 0;
  ASSERT_EQ(reader.read(value), NumberRead::kValue);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(input.reads(), 1);
}

TEST(NumberReader, FlushesItsTiedOutputBeforeEveryReadOfTheSource) {
  CapturedOutput shown;
  console_io::OutputBuffer out(shown);
  ScriptedInput input("1 2", {2});
  NumberReader reader(input, &out);
  // Nothing here calls flush or finish, so the prompt can reach the sink only through the read
  // below.
  out.put("prompt");
  int value = 0;
  ASSERT_EQ(reader.read(value), NumberRead::kValue);
  EXPECT_EQ(shown.bytes(), "prompt");
}

TEST(NumberReader, ATokenOverManyBlocksIsReadWhole) {
  std::string zeros(200000, '0');
  // Leading zeros must not count towards overflow, while 1, the zeros and 9 do overflow: that read
  // stores INT_MAX, and the next must start after the whole token to give 5.
  std::string bytes = zeros + "7 -" + zeros + "8 1" + zeros + "9 5";
  ScriptedInput input(bytes, {4096});
  NumberReader reader(input);
  int value = 0;
  EXPECT_EQ(reader.read(value), NumberRead::kValue);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(reader.read(value), NumberRead::kValue);
  EXPECT_EQ(value, -8);
  EXPECT_EQ(reader.read(value), NumberRead::kNotANumber);
  EXPECT_EQ(value, INT_MAX);
  EXPECT_EQ(reader.read(value), NumberRead::kValue);
  EXPECT_EQ(value, 5);
}

}  // namespace
