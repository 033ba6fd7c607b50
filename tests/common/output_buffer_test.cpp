// Each of twinserve, listmeet and heapmerge has its own copy of the output
// buffer; this file is built into the unit tests of each, against that copy.
#include "output_buffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <sstream>
#include <string>

namespace {

TEST(OutputBuffer, WritesNumbersAsAStreamDoes) {
  std::string printed;
  std::ostringstream expected;
  {
    OutputBuffer out = OutputBuffer::toString(printed);
    for (int value : {0, 7, -7, 10, -10, 123456789, INT_MAX, INT_MIN, INT_MIN + 1}) {
      out.putNumber(value);
      out.put(' ');
      expected << value << ' ';
    }
  }
  EXPECT_EQ(printed, expected.str());
}

TEST(OutputBuffer, KeepsEveryByteAcrossManyBlocks) {
  std::string printed;
  std::string expected;
  OutputBuffer out = OutputBuffer::toString(printed);
  for (int i = 0; i < 100000; ++i) {
    out.putNumber(i);
    out.put("\xC4\xE3,");
    expected += std::to_string(i) + "\xC4\xE3,";
  }
  EXPECT_TRUE(out.finish("test", std::cerr));
  EXPECT_EQ(printed, expected);
}

TEST(OutputBuffer, KnowsWhetherTheOutputEndsALine) {
  std::string printed;
  OutputBuffer out = OutputBuffer::toString(printed);
  EXPECT_TRUE(out.atLineStart());  // nothing yet
  out.put("NULL");
  EXPECT_FALSE(out.atLineStart());
  out.put('\n');
  EXPECT_TRUE(out.atLineStart());
  out.flush();
  EXPECT_TRUE(out.atLineStart());  // the last byte was flushed
  out.putNumber(12);
  out.flush();
  EXPECT_FALSE(out.atLineStart());
}

}  // namespace
