// Each of twinserve, listmeet and heapmerge has its own copy of the reader;
// this file is built into the unit tests of each, against that copy.
#include "number_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Read {
  NumberRead result;
  int value;
  bool operator==(const Read& other) const {
    return result == other.result && value == other.value;
  }
};

std::ostream& operator<<(std::ostream& out, const Read& read) {
  return out << "{" << static_cast<int>(read.result) << ", " << read.value << "}";
}

// Every read up to and including the first that fails.
std::vector<Read> readAll(NumberReader& reader) {
  std::vector<Read> reads;
  for (;;) {
    int value = -77;
    NumberRead result = reader.read(value);
    reads.push_back({result, result == NumberRead::kEnded ? -77 : value});
    if (result != NumberRead::kValue) {
      return reads;
    }
  }
}

// The same through a stream's formatted int read, skipping whitespace first
// to tell the end of the input from a bad token.
std::vector<Read> readAllFromStream(const std::string& bytes) {
  std::istringstream in(bytes);
  std::vector<Read> reads;
  for (;;) {
    if ((in >> std::ws).eof()) {
      reads.push_back({NumberRead::kEnded, -77});
      return reads;
    }
    int value = -77;
    bool ok = static_cast<bool>(in >> value);
    reads.push_back({ok ? NumberRead::kValue : NumberRead::kNotANumber, value});
    if (!ok) {
      return reads;
    }
  }
}

TEST(NumberReader, ReadsAsAStreamReadsAnInt) {
  const std::string cases[] = {
      "",
      "   \t\n\v\f\r ",
      "1 2 3",
      "  -5\n+7\t0 -0 +0 007",
      "2147483647 -2147483648",
      "2147483648",
      "-2147483649",
      "99999999999999999999999 1",
      "-000017959955 0000000000002147483647 00000000000002147483648",
      "-99999999999999999999999",
      "12abc",
      "12-3",
      "1 - 2",
      "+",
      "-",
      "+-1",
      "x",
      "1.5",
      std::string("4\0 5", 4),
      "\xEF\xBB\xBF"
      "1",
      "1\xA0"
      "2",
      "3 \x1A 4",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    NumberReader reader = NumberReader::fromBytes(bytes);
    EXPECT_EQ(readAll(reader), readAllFromStream(bytes));
  }
}

TEST(NumberReader, StaysAtTheEndOnceThere) {
  NumberReader reader = NumberReader::fromBytes("8");
  int value = 0;
  EXPECT_EQ(reader.read(value), NumberRead::kValue);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(reader.read(value), NumberRead::kEnded);
  EXPECT_EQ(reader.read(value), NumberRead::kEnded);
  EXPECT_EQ(reader.errorNumber(), 0);
}

}  // namespace
