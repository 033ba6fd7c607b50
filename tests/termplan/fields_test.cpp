// The catalogue's field reader held against a string stream's `>>` over the
// same line, which it claims to read as.
#include "termplan/reading/fields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/console_io/integer_edges.h"
#include "tests/termplan/catalogue_reference.h"

namespace termplan {

namespace {

// One field's outcome, for comparing the reader with a stream.
struct FieldRead {
  FieldNumber result;
  int value;          // as stored, or -77 when nothing was
  std::string token;  // for a token field, what it read
  bool operator==(const FieldRead& other) const {
    return result == other.result && value == other.value && token == other.token;
  }
};

std::ostream& operator<<(std::ostream& out, const FieldRead& read) {
  return out << "{" << static_cast<int>(read.result) << ", " << read.value << ", "
             << testing::PrintToString(read.token) << "}";
}

// Every number read from `line`, after `tokensFirst` tokens, up to the first
// that stops a stream; `readNumber` reads one.
template <typename ReadToken, typename ReadNumber>
std::vector<FieldRead> readLine(int tokensFirst, ReadToken readToken, ReadNumber readNumber) {
  std::vector<FieldRead> reads;
  for (int i = 0; i < tokensFirst; ++i) {
    std::string token;
    if (!readToken(token)) {
      return reads;
    }
    reads.push_back({FieldNumber::kWhole, -77, token});
  }
  for (;;) {
    int value = -77;
    FieldNumber result = readNumber(value);
    reads.push_back({result, value, ""});
    if (stopsTheStream(result)) {
      return reads;
    }
  }
}

// A line ends wherever its text does, so every prefix of an edge input is a
// line the reader can meet, with a number cut anywhere in it.
TEST(Fields, ReadNumbersAsAStringStreamDoesWhereverTheLineEnds) {
  for (const std::string& bytes : kIntegerEdges) {
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      const std::string line = bytes.substr(0, cut);
      for (int tokensFirst : {0, 1}) {
        SCOPED_TRACE(testing::PrintToString(line) + " after " + std::to_string(tokensFirst) +
                     " tokens");
        Fields fields(line);
        std::istringstream stream(line);
        std::vector<FieldRead> read = readLine(
            tokensFirst, [&](std::string& token) { return fields.token(token); },
            [&](int& value) { return fields.number(value); });
        std::vector<FieldRead> expected = readLine(
            tokensFirst, [&](std::string& token) { return static_cast<bool>(stream >> token); },
            [&](int& value) { return streamNumber(stream, value); });
        EXPECT_EQ(read, expected);
      }
    }
  }
}

TEST(Fields, CountTheTokensLeftAsAStreamWouldReadThem) {
  for (const std::string& line : kIntegerEdges) {
    SCOPED_TRACE(testing::PrintToString(line));
    Fields fields(line);
    std::istringstream stream(line);
    long long tokens = 0;
    for (std::string token; stream >> token;) {
      ++tokens;
    }
    EXPECT_EQ(fields.tokensLeft(), tokens);
  }
}

}  // namespace

}  // namespace termplan
