// The shown-text rule at every edge of the characters it holds back, and its
// fast path for three-byte characters against the full decoding it stands in
// for.
#include "console_io/shown_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string utf8(char32_t c) {
  std::string bytes;
  if (c < 0x80) {
    bytes += static_cast<char>(c);
  } else if (c < 0x800) {
    bytes += static_cast<char>(0xC0 | c >> 6);
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes += static_cast<char>(0xE0 | c >> 12);
    bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | c >> 18);
    bytes += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  }
  return bytes;
}

// How a message writes `c`, unsafe: \xHH below U+0080, \uHHHH to U+FFFF,
// \UHHHHHHHH past it (a tab and a carriage return lie inside the C0 range,
// at no edge).
std::string escaped(char32_t c) {
  char text[16];
  auto value = static_cast<unsigned>(c);
  if (c < 0x80) {
    std::snprintf(text, sizeof text, "\\x%02X", value);
  } else if (c <= 0xFFFF) {
    std::snprintf(text, sizeof text, "\\u%04X", value);
  } else {
    std::snprintf(text, sizeof text, "\\U%08X", value);
  }
  return text;
}

// A range of characters the rule holds back, from `first` to `last`.
struct UnsafeRange {
  char32_t first;
  char32_t last;
};

// The ranges as the rule names them, each on its own, so that every one has
// its edges held: two that meet (U+2028 and U+2029) are two ranges.
std::vector<UnsafeRange> unsafeRanges() {
  std::vector<UnsafeRange> ranges = {
      {0x0000, 0x001F},  // the C0 controls
      {0x007F, 0x007F},  // DEL
      {0x0080, 0x009F},  // the C1 controls
      {0x2028, 0x2028},  // the line separator
      {0x2029, 0x2029},  // the paragraph separator
      {0x202A, 0x202E},  // the bidirectional embeddings and overrides
      {0x2066, 0x2069},  // the bidirectional isolates
      {0xFDD0, 0xFDEF},  // the noncharacters among the Arabic forms
  };
  // The last two code points of every plane.
  for (char32_t plane = 0; plane <= 0x10; ++plane) {
    ranges.push_back({plane << 16 | 0xFFFE, plane << 16 | 0xFFFF});
  }
  return ranges;
}

bool inARange(const std::vector<UnsafeRange>& ranges, char32_t c) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](const UnsafeRange& range) { return c >= range.first && c <= range.last; });
}

std::string framed(const std::string& before, const std::string& middle, const std::string& after) {
  std::string text = before;
  text += middle;
  text += after;
  return text;
}

struct Edge {
  char32_t codePoint;
  bool unsafe;
};

// Each range at its edges: the code point just below it, its first, its last
// and the one just above, each unsafe exactly when some range holds it.
std::vector<Edge> edgesOfTheUnsafeRanges() {
  const std::vector<UnsafeRange> ranges = unsafeRanges();
  std::vector<Edge> edges;
  for (const UnsafeRange& range : ranges) {
    std::vector<char32_t> around = {range.first, range.last};
    if (range.first > 0) {
      around.push_back(range.first - 1);
    }
    if (range.last < 0x10FFFF) {
      around.push_back(range.last + 1);
    }
    for (char32_t c : around) {
      edges.push_back({c, inARange(ranges, c)});
    }
  }
  return edges;
}

// The rule and every form of shown text held to the edges, each character
// alone, between ASCII letters, and between Chinese characters, which take
// the three-byte fast path and leave no text all ASCII.
TEST(ShownText, EachEdgeOfTheUnsafeRangesIsHeldBackOrShownAsItIs) {
  const std::string kReplacement = "\xEF\xBF\xBD";
  const std::pair<std::string, std::string> kAround[] = {
      {"", ""}, {"a", "b"}, {"\xE6\x95\xB0", "\xE5\xAD\xA6"}};  // 数, 学
  const console_io::AsciiEscapes noEscapes{};
  for (const Edge& edge : edgesOfTheUnsafeRanges()) {
    const std::string character = utf8(edge.codePoint);
    SCOPED_TRACE(escaped(edge.codePoint) + (edge.unsafe ? ", unsafe" : ", safe"));
    EXPECT_EQ(console_io::unsafeToShow(edge.codePoint), edge.unsafe);
    const console_io::TextCharacter read = console_io::characterAt(character, 0);
    EXPECT_EQ(read.codePoint, edge.codePoint);
    EXPECT_EQ(read.length, character.size());
    if (edge.unsafe) {
      EXPECT_FALSE(console_io::safeThreeByteCharacter(character, 0));
    }
    const std::string message = edge.unsafe ? escaped(edge.codePoint) : character;
    const std::string shown = edge.unsafe ? kReplacement : character;
    for (const auto& [before, after] : kAround) {
      SCOPED_TRACE("after \"" + before + '"');
      const std::string text = framed(before, character, after);
      const std::string expectedMessage = framed(before, message, after);
      const std::string expectedShown = framed(before, shown, after);
      EXPECT_EQ(console_io::escapedUnsafe(text), expectedMessage);
      std::ostringstream written;
      console_io::writeEscapedUnsafe(written, text);
      EXPECT_EQ(written.str(), expectedMessage);
      std::string appended = "kept ";
      console_io::appendEscapedUnsafe(appended, text);
      EXPECT_EQ(appended, "kept " + expectedMessage);
      EXPECT_EQ(console_io::replacedUnsafe(text), expectedShown);
      appended = "kept ";
      console_io::appendReplacedUnsafe(appended, text, noEscapes);
      EXPECT_EQ(appended, "kept " + expectedShown);
    }
  }
}

// Every lead byte of a three-byte form with every pair of bytes after it:
// where the fast path takes a character, the full decoding reads the same
// one, three bytes long, and finds it safe to show.
TEST(ShownText, TheThreeByteFastPathTakesOnlySafeCharactersReadAsTheFullDecodingReadsThem) {
  long long taken = 0;
  std::string text(3, '\0');
  for (unsigned lead = 0xE0; lead <= 0xEF; ++lead) {
    for (unsigned second = 0; second < 256; ++second) {
      for (unsigned third = 0; third < 256; ++third) {
        text[0] = static_cast<char>(lead);
        text[1] = static_cast<char>(second);
        text[2] = static_cast<char>(third);
        if (!console_io::safeThreeByteCharacter(text, 0)) {
          continue;
        }
        ++taken;
        console_io::TextCharacter full = console_io::characterAt(text, 0);
        ASSERT_EQ(full.length, 3u) << std::hex << lead << ' ' << second << ' ' << third;
        ASSERT_EQ(full.codePoint, console_io::threeByteCodePoint(text, 0));
        ASSERT_FALSE(console_io::unsafeToShow(full.codePoint)) << std::hex << full.codePoint;
      }
    }
  }
  // The ranges it names, whole: U+1000–U+1FFF, U+2080–U+CFFF, U+E000–U+FDBF, U+FE00–U+FFBF.
  EXPECT_EQ(taken, 0x1000 + (0xD000 - 0x2080) + (0xFDC0 - 0xE000) + (0xFFC0 - 0xFE00));
}

TEST(ShownText, TheFastPathNeedsTheWholeCharacter) {
  const std::string cut = "\xE6\x95";  // 数 without its last byte
  EXPECT_FALSE(console_io::safeThreeByteCharacter(cut, 0));
  EXPECT_EQ(console_io::replacedUnsafe("a" + cut), "a\xEF\xBF\xBD\xEF\xBF\xBD");
  // Just beside the ranges, an isolate (U+2066) and a noncharacter (U+FFFE).
  EXPECT_EQ(console_io::replacedUnsafe("\xE2\x81\xA6x\xEF\xBF\xBE"), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

}  // namespace
