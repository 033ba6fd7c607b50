#include "console_io/number_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <utility>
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

// Leading zeros are no digits of the value, however many blocks they fill.
TEST(NumberReader, ATokenOverManyBlocksIsReadWhole) {
  std::string zeros(200000, '0');
  std::string bytes = zeros + "7 -" + zeros + "8 " + zeros + " 5";
  ScriptedInput input(bytes, {4096});
  NumberReader reader(input);
  int value = 0;
  EXPECT_EQ(reader.read(value), NumberRead::kValue);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(reader.read(value), NumberRead::kValue);
  EXPECT_EQ(value, -8);
  EXPECT_EQ(reader.read(value), NumberRead::kValue);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(reader.read(value), NumberRead::kValue);
  EXPECT_EQ(value, 5);
}

// Serves `head`, then `fill` bytes without end, in blocks of `block` bytes;
// gives up (ends) after 64 MiB, so that a reader that would read on for ever
// still ends its test.
class EndlessAfter final : public console_io::ByteSource {
 public:
  EndlessAfter(std::string head, char fill, std::size_t block)
      : head_(std::move(head)), fill_(fill), block_(block) {}

  console_io::SourceRead read(char* into, std::size_t capacity) override {
    ++reads_;
    if (served_ >= kGivingUp) {
      return {0, {}};
    }
    std::size_t length = std::min(block_, capacity);
    for (std::size_t i = 0; i < length; ++i, ++served_) {
      into[i] = served_ < head_.size() ? head_[served_] : fill_;
    }
    return {length, {}};
  }
  int reads() const { return reads_; }

 private:
  static constexpr std::size_t kGivingUp = std::size_t{64} << 20;

  std::string head_;
  char fill_;
  std::size_t block_;
  std::size_t served_ = 0;
  int reads_ = 0;
};

// A token that can no longer be a 32-bit integer fails at once, endless as it
// may be (as `yes 1 | tr -d '\n'` is): the input is read on only for the
// bytes the message quotes.
TEST(NumberReader, ATokenThatCanNoLongerBeANumberFailsWithoutReadingTheRestOfIt) {
  const std::string kOnes = "\"" + std::string(32, '1') + "...\"";
  const struct {
    std::string head;
    char fill;
    int value;          // stored by the failing read
    std::string token;  // as quoted
  } cases[] = {
      {"7 ", '1', INT_MAX, kOnes},
      {"7 -000", '9', INT_MIN, "\"-000" + std::string(28, '9') + "...\""},
      {"7 " + std::string(40, '0') + "2", '0', INT_MAX, "\"" + std::string(32, '0') + "...\""},
      {"7 \t", 'x', 0, "\"" + std::string(32, 'x') + "...\""},
      {"7 12345678901", 'x', INT_MAX, "\"12345678901" + std::string(21, 'x') + "...\""},
  };
  for (const auto& c : cases) {
    for (std::size_t block :
         {std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{65536}}) {
      SCOPED_TRACE(testing::PrintToString(c.head) + " then " + c.fill + " in blocks of " +
                   std::to_string(block));
      EndlessAfter input(c.head, c.fill, block);
      NumberReader reader(input);
      int value = 0;
      ASSERT_EQ(reader.read(value), NumberRead::kValue);
      EXPECT_EQ(value, 7);
      EXPECT_EQ(reader.read(value), NumberRead::kNotANumber);
      EXPECT_EQ(value, c.value);
      EXPECT_EQ(reader.quotedFailedToken(), c.token);
      // The head, the digits that put the token past any 32-bit integer and
      // the bytes quoted, a block at a time.
      EXPECT_LE(input.reads(), 2 + static_cast<int>((c.head.size() + 11 + 33) / block));
    }
  }
}

}  // namespace
