// A path's bytes as Windows' file calls take them: UTF-16, or refused when
// they are no UTF-8, rather than a name with U+FFFD in it.
#include "console_io/wide_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WidePathCase {
  const char* what;
  std::string bytes;
  bool isUtf8;
  std::u16string units;  // when isUtf8
};

TEST(WidePath, GivesUtf16OrRefusesBytesThatAreNoUtf8) {
  const WidePathCase cases[] = {
      {"ASCII", "out.txt", true, u"out.txt"},
      {"empty", "", true, u""},
      {"Chinese in folders", "学期/课表.txt", true, u"学期/课表.txt"},
      {"past U+FFFF", "\xF0\x9F\x98\x80.txt", true, u"\U0001F600.txt"},
      {"U+FFFD spelled out", "\xEF\xBF\xBD.txt", true, u"\uFFFD.txt"},
      {"a GBK name", "\xBF\xCE\xB1\xED.txt", false, u""},
      {"a lone continuation byte",
       "a\x80"
       "b",
       false, u""},
      {"an overlong slash", "\xC0\xAF", false, u""},
      {"cut off at the end", "plan\xE5\xAD", false, u""},
      {"a surrogate in UTF-8", "\xED\xA0\x80", false, u""},
      {"U+FFFD beside a bad byte", "\xEF\xBF\xBD\xFF", false, u""},
  };
  for (const WidePathCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::wstring wide;
    ASSERT_EQ(console_io::toWidePath(c.bytes, wide), c.isUtf8);
    if (c.isUtf8) {
      EXPECT_EQ(std::u16string(wide.begin(), wide.end()), c.units);
    }
  }
}

}  // namespace
