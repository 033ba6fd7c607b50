// The shown-text rule's fast path for three-byte characters against the
// full decoding it stands in for.
#include "console_io/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
