// Breaking the view's words into lines, and telling from their bytes alone
// that they fit, held to the rules written plainly: every character placed in
// turn, and every line's columns counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "termplan-view/display_width.h"
#include "termplan-view/line_breaker.h"

namespace termplan::view {

namespace {

// Characters of every width and kind the rules tell apart: ASCII that joins
// into words and numbers or closes, Chinese and its closing punctuation, an
// en dash that joins, two-byte and four-byte characters, a combining accent.
const char* const kPieces[] = {
    "a",        "Z",  "7",  "/",  ".",  "-",  "_",  " ",  ")", ",", ";",
    "(",        "数", "学", "；", "，", "）", "：", "。", "–", "é", "\xF0\x9F\x98\x80",
    "\xCC\x81",
};

std::string randomText(std::mt19937& random, std::size_t most) {
  std::uniform_int_distribution<std::size_t> length(0, most);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::string text;
  for (std::size_t n = length(random); n > 0; --n) {
    text += kPieces[piece(random)];
  }
  return text;
}

// The pieces of `text`, a character each, in order.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> split;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    while (at + length < text.size() &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
      ++length;
    }
    split.push_back(text.substr(at, length));
    at += length;
  }
  return split;
}

bool joinsPlainly(const std::string& c) {
  return (c.size() == 1 && (std::isalnum(static_cast<unsigned char>(c[0])) != 0 || c == "/" ||
                            c == "." || c == "-" || c == "_")) ||
         c == "–";
}

bool closesPlainly(const std::string& c) {
  const std::vector<std::string> closing = {"；", "，", "。", "：", "）", "、",
                                            "！", "？", ")",  ",",  ";"};
  return std::find(closing.begin(), closing.end(), c) != closing.end();
}

// The rule, character by character: a character that does not fit goes to a
// new line, taking with it what follows the last place on the line a line
// may start (not its first character), unless it may start one itself or
// that would carry more than a line holds.
std::vector<std::string> linesPlainly(const std::string& text, int first, int rest) {
  std::vector<std::string> lines;
  std::vector<std::string> line;  // the line being filled, a character each
  std::vector<bool> mayStart;     // whether a line may start with each of them
  std::string previous;
  auto columns = [](const std::vector<std::string>& cs, std::size_t from) {
    int sum = 0;
    for (std::size_t i = from; i < cs.size(); ++i) {
      sum += displayWidth(cs[i]);
    }
    return sum;
  };
  for (const std::string& c : characters(text)) {
    const bool breakBefore = !(joinsPlainly(previous) && joinsPlainly(c)) && !closesPlainly(c);
    previous = c;
    const int room = lines.empty() ? first : rest;
    if (!line.empty() && columns(line, 0) + displayWidth(c) > room) {
      std::size_t cut = line.size();
      if (!breakBefore) {
        for (std::size_t k = line.size() - 1; k >= 1; --k) {
          if (mayStart[k]) {
            if (columns(line, k) + displayWidth(c) <= rest) {
              cut = k;
            }
            break;
          }
        }
      }
      std::string done;
      for (std::size_t i = 0; i < cut; ++i) {
        done += line[i];
      }
      lines.push_back(done);
      line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(cut));
      mayStart.erase(mayStart.begin(), mayStart.begin() + static_cast<std::ptrdiff_t>(cut));
    }
    line.push_back(c);
    mayStart.push_back(breakBefore);
  }
  std::string last;
  for (const std::string& c : line) {
    last += c;
  }
  lines.push_back(last);
  return lines;
}

TEST(LineBreaking, TheLinesAreThoseThePlainRuleGives) {
  std::mt19937 random(20270103);
  LineBreaker breaker;  // one for every text, as a view's list uses it
  std::uniform_int_distribution<int> columns(0, 16);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = randomText(random, 40);
    const int first = columns(random);
    const int rest = columns(random);
    const std::vector<std::string> expected = linesPlainly(text, first, rest);
    const std::vector<std::string_view>& lines = breaker.lines(text, first, rest);
    ASSERT_EQ(std::vector<std::string>(lines.begin(), lines.end()), expected)
        << text << " in " << first << " then " << rest;
    ASSERT_EQ(wrapped(text, first, rest), expected) << text;
  }
}

// From its bytes alone: never a fit that is not, and for Chinese text and
// ASCII every fit there is.
TEST(LineBreaking, TheBytesSettleAFitOnlyWhereItIsOne) {
  std::mt19937 random(20270104);
  std::uniform_int_distribution<int> columns(0, 50);
  int settled = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::string text = randomText(random, 30);
    const int room = columns(random);
    const bool fits = displayWidth(text) <= room;
    if (shownTextSurelyFits(text, room)) {
      ASSERT_TRUE(fits) << text << " in " << room;
      ++settled;
    }
    ASSERT_EQ(shownTextFits(text, room), fits) << text << " in " << room;
  }
  EXPECT_GT(settled, 1000);
  for (const char* text : {"", "CS101 数学", "第12行：数学（上）", "ab，数；"}) {
    const int width = displayWidth(text);
    EXPECT_TRUE(shownTextSurelyFits(text, width)) << text;
    EXPECT_FALSE(shownTextSurelyFits(text, width - 1)) << text;
  }
}

}  // namespace

}  // namespace termplan::view
