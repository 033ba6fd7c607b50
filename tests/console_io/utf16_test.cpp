#include "console_io/utf16.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/console_io/iconv_text.h"

namespace {

using console_io::Utf8ToUtf16;

std::u16string converted(const std::string& bytes) {
  Utf8ToUtf16 converter;
  std::u16string units;
  converter.convert(bytes, units);
  return units;
}

// iconv's UTF-16 (little-endian, no byte-order mark) as units.
std::u16string byIconv(const std::string& utf8) {
  std::optional<std::string> bytes = iconvText(utf8, "UTF-8", "UTF-16LE");
  EXPECT_TRUE(bytes.has_value());
  std::u16string units;
  for (std::size_t i = 0; bytes && i + 1 < bytes->size(); i += 2) {
    units.push_back(static_cast<char16_t>(static_cast<unsigned char>((*bytes)[i]) |
                                          static_cast<unsigned char>((*bytes)[i + 1]) << 8));
  }
  return units;
}

const std::string kWellFormed[] = {
    "",
    "12 -7\n",
    "请输入总人数，以及人数编号，用空格隔开\n1 3 2",
    "\xC3\xA9t\xC3\xA9",                  // two-byte characters
    "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF",  // past U+FFFF: surrogate pairs
    "\xEF\xBF\xBD\xE2\x82\xAC\x7F",
};

TEST(Utf8ToUtf16, AgreesWithIconvOnWellFormedText) {
  for (const std::string& text : kWellFormed) {
    SCOPED_TRACE(text);
    EXPECT_EQ(converted(text), byIconv(text));
  }
}

TEST(Utf8ToUtf16, ACharacterCutBetweenPiecesIsFinishedByTheNext) {
  for (const std::string& text : kWellFormed) {
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      SCOPED_TRACE(text + " cut at " + std::to_string(cut));
      Utf8ToUtf16 converter;
      std::u16string units;
      converter.convert(std::string_view(text).substr(0, cut), units);
      converter.convert(std::string_view(text).substr(cut), units);
      EXPECT_EQ(units, converted(text));
    }
  }
}

TEST(Utf8ToUtf16, EachIllFormedSequenceBecomesOneReplacement) {
  const char16_t r = 0xFFFD;
  const struct {
    std::string bytes;
    std::u16string units;
  } cases[] = {
      {"\x80", {r}},                             // a continuation with no lead
      {"\xC0\xAF", {r, r}},                      // an overlong lead
      {"\xE0\x80\x80", {r, r, r}},               // overlong three bytes
      {"\xED\xA0\x80", {r, r, r}},               // a surrogate
      {"\xF4\x90\x80\x80", {r, r, r, r}},        // past U+10FFFF
      {"\xE4\xB8\x61", {r, u'a'}},               // cut off by an ASCII byte
      {"\xE4\xB8\xE4\xB8\xAD", {r, u'\u4E2D'}},  // cut off by a new lead
      {"\xFF\x31", {r, u'1'}},
      // A broken sequence's bounds do not outlive it.
      {"\xE0\x41\xC3\x80", {r, u'A', u'\u00C0'}},
      {"\xF4\xE0\xA0\x80", {r, u'\u0800'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(converted(c.bytes), c.units);
  }
}

}  // namespace
