/*
 * Holds the output buffer to what a string stream or a plain string would hold after the same
 * calls. Each test puts pieces into a buffer over an in-memory sink, then compares the bytes that
 * reached the sink, and in places the number of writes, once the buffer is flushed, finished or
 * destroyed. The last two tests cover output that fails, from the sink's side and from the
 * writer's.
 */
#include "console_io/output_buffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <sstream>
#include <string>

#include "tests/console_io/memory_streams.h"

namespace {

using console_io::OutputBuffer;

TEST(OutputBuffer, WritesNumbersAsAStreamDoes) {
  CapturedOutput printed;
  std::ostringstream expected;
  {
    // Nothing here flushes, so the sink is complete only once the buffer's destructor has run; the
    // comparison has to stay outside this block.
    OutputBuffer out(printed);
    // INT_MIN has no positive counterpart in an int, so a conversion that simply negated the value
    // would overflow on it.
    for (int value : {0, 7, -7, 10, -10, 99, 100, 123456789, INT_MAX, INT_MIN, INT_MIN + 1}) {
      out.putNumber(value);
      out.put(' ');
      expected << value << ' ';
    }
  }
  EXPECT_EQ(printed.bytes(), expected.str());
}

TEST(OutputBuffer, StreamsEveryIntegerTypeAsAStreamDoes) {
  CapturedOutput printed;
  std::ostringstream expected;
  {
    OutputBuffer out(printed);
    // The short must come out as -3 and the char as the letter x, not as its code.
    out << LLONG_MIN << ' ' << LLONG_MAX << ' ' << SIZE_MAX << ' ' << short{-3} << ' ' << 'x'
        << std::string(" text") << " words";
    expected << LLONG_MIN << ' ' << LLONG_MAX << ' ' << SIZE_MAX << ' ' << short{-3} << ' ' << 'x'
             << std::string(" text") << " words";
  }
  EXPECT_EQ(printed.bytes(), expected.str());
}

// Text appended in place follows what was put before it, and what is put
// after it follows it, however the two meet a block's end.
TEST(OutputBuffer, TextBuiltInPlaceKeepsItsPlaceAmongThePieces) {
  for (std::size_t capacity : {OutputBuffer::kSmallestCapacity, OutputBuffer::kDefaultCapacity}) {
    SCOPED_TRACE(capacity);
    CapturedOutput printed;
    std::string expected;
    OutputBuffer out(printed, capacity);
    for (int i = 0; i < 1000; ++i) {
      out.put("a");
      out.putNumber(i);
      out.text() += "<built " + std::to_string(i) + ">";
      // Each append to text() is followed by spill(), which lets built text go out during the loop
      // instead of piling up until the flush.
      out.spill();
      out.putNumber(-i);
      out.put('\n');
      out.text() += "tail";
      out.spill();
      expected += "a" + std::to_string(i) + "<built " + std::to_string(i) + ">" +
                  std::to_string(-i) + "\ntail";
    }
    EXPECT_FALSE(out.atLineStart());
    // No spill follows this append, so atLineStart() has to see bytes that are still only in the
    // text.
    out.text() += '\n';
    EXPECT_TRUE(out.atLineStart());
    expected += '\n';
    out.flush();
    EXPECT_EQ(printed.bytes(), expected);
    // Built text is written once it is a block long, not held to the end.
    EXPECT_GE(static_cast<std::size_t>(printed.writes()), expected.size() / (2 * capacity));
  }
}

TEST(OutputBuffer, KeepsEveryByteAcrossManyBlocks) {
  for (std::size_t capacity :
       {OutputBuffer::kSmallestCapacity, std::size_t{17}, OutputBuffer::kDefaultCapacity}) {
    SCOPED_TRACE(capacity);
    CapturedOutput printed;
    std::string expected;
    OutputBuffer out(printed, capacity);
    for (int i = 0; i < 100000; ++i) {
      // The values run from -400000000 to 391892081, within an int, and their changing lengths
      // shift where the blocks end.
      out.putNumber(i * 7919 - 400000000);
      out.put("\xC4\xE3, a longer text than the smallest block");
      out.put('\n');
      expected += std::to_string(i * 7919 - 400000000) +
                  "\xC4\xE3, a longer text than the smallest block\n";
    }
    std::ostringstream diagnostics;
    EXPECT_TRUE(out.finish("test", diagnostics));
    EXPECT_EQ(printed.bytes(), expected);
    EXPECT_EQ(diagnostics.str(), "");
    // A full block is written as soon as it fills.
    EXPECT_GE(static_cast<std::size_t>(printed.writes()), expected.size() / capacity);
  }
}

TEST(OutputBuffer, KnowsWhetherTheOutputEndsALine) {
  CapturedOutput printed;
  OutputBuffer out(printed);
  EXPECT_TRUE(out.atLineStart());  // nothing yet
  out.put("NULL");
  EXPECT_FALSE(out.atLineStart());
  out.put('\n');
  EXPECT_TRUE(out.atLineStart());
  // Flushing leaves no byte waiting, so the answer must come from a remembered last byte.
  out.flush();
  EXPECT_TRUE(out.atLineStart());  // the last byte was flushed
  out.putNumber(12);
  out.flush();
  EXPECT_FALSE(out.atLineStart());
}

TEST(OutputBuffer, ALostWriteIsToldOnceAndNothingMoreIsWritten) {
  CapturedOutput printed(20);
  OutputBuffer out(printed, OutputBuffer::kSmallestCapacity);
  // These 36 bytes overrun the room of 20 during this call, so the count taken next already
  // includes the failed write.
  out.put("0123456789abcdefghijklmnopqrstuvwxyz");
  int writesWhenLost = printed.writes();
  out.put("more, after the loss");
  std::ostringstream diagnostics;
  EXPECT_FALSE(out.finish("prog", diagnostics));
  EXPECT_EQ(diagnostics.str(), "prog: cannot write the output: No space left on device\n");
  EXPECT_EQ(printed.bytes(), "0123456789abcdefghij");
  // Neither the later put nor finish() may call the sink again.
  EXPECT_EQ(printed.writes(), writesWhenLost);
}

TEST(OutputBuffer, AWriterThatFailsItKeepsTheFirstReasonAndWritesNoMore) {
  CapturedOutput printed;
  OutputBuffer out(printed);
  out.put("written ");
  out.flush();
  // Still waiting in the buffer when fail() is called, so the flush below must not let it out.
  out.put("dropped");
  out.fail(std::make_error_code(std::errc::not_enough_memory));
  out.fail(std::make_error_code(std::errc::io_error));
  out.flush();
  EXPECT_EQ(out.error(), std::errc::not_enough_memory);
  EXPECT_EQ(printed.bytes(), "written ");
  std::ostringstream diagnostics;
  EXPECT_FALSE(out.finish("prog", diagnostics));
  // The reason is the C library's wording for the first error given, not the second.
  EXPECT_EQ(diagnostics.str(), "prog: cannot write the output: Cannot allocate memory\n");
}

}  // namespace
