// What no text a person is shown may hold, written out apart from the rule
// the programs follow (console_io::unsafeToShow), so that a fault in the rule
// cannot pass its own check; and a reading of UTF-8 of its own, for the same
// reason.
#ifndef FUZZ_NEVER_SHOWN_H_
#define FUZZ_NEVER_SHOWN_H_

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace fuzz {

// The C0 controls, DEL and the C1 controls, the line and
// paragraph separators, the bidirectional embeddings, overrides and isolates,
// and the noncharacters (U+FDD0–U+FDEF and the last two of every plane).
struct CodePoints {
  char32_t first;
  char32_t last;
};
constexpr CodePoints kNeverShown[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x2028, 0x2029},     {0x202A, 0x202E},
    {0x2066, 0x2069},   {0xFDD0, 0xFDEF},   {0xFFFE, 0xFFFF},     {0x1FFFE, 0x1FFFF},
    {0x2FFFE, 0x2FFFF}, {0x3FFFE, 0x3FFFF}, {0x4FFFE, 0x4FFFF},   {0x5FFFE, 0x5FFFF},
    {0x6FFFE, 0x6FFFF}, {0x7FFFE, 0x7FFFF}, {0x8FFFE, 0x8FFFF},   {0x9FFFE, 0x9FFFF},
    {0xAFFFE, 0xAFFFF}, {0xBFFFE, 0xBFFFF}, {0xCFFFE, 0xCFFFF},   {0xDFFFE, 0xDFFFF},
    {0xEFFFE, 0xEFFFF}, {0xFFFFE, 0xFFFFF}, {0x10FFFE, 0x10FFFF},
};

inline bool neverShown(char32_t c) {
  return std::any_of(std::begin(kNeverShown), std::end(kNeverShown),
                     [c](CodePoints range) { return c >= range.first && c <= range.last; });
}

// The length of the well-formed UTF-8 character at `at`, its code point in
// `c`; 0 for bytes that start none: a stray or missing continuation byte, an
// overlong form, a surrogate or a code point past U+10FFFF. Written out here
// for the same reason as kNeverShown.
inline std::size_t utf8At(std::string_view text, std::size_t at, char32_t& c) {
  auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  if (lead >= 0xC0 && lead < 0xE0) {
    length = 2;
    least = 0x80;
    c = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
    least = 0x800;
    c = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
    least = 0x10000;
    c = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() - at < length) {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (byte(at + k) < 0x80 || byte(at + k) > 0xBF) {
      return 0;
    }
    c = c << 6 | (byte(at + k) & 0x3Fu);
  }
  if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    return 0;
  }
  return length;
}

// "" when `text` is UTF-8 with no character that is never shown but those of
// `allowed` (controls such as the line end), else what and where.
inline std::string unsafeCharacterIn(std::string_view text, std::string_view allowed) {
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const std::size_t length = utf8At(text, at, c);
    if (length == 0) {
      return "a byte that is not UTF-8 at byte " + std::to_string(at);
    }
    if (neverShown(c) &&
        (c >= 0x80 || allowed.find(static_cast<char>(c)) == std::string_view::npos)) {
      return "an unsafe character at byte " + std::to_string(at);
    }
    at += length;
  }
  return "";
}

}  // namespace fuzz

#endif  // FUZZ_NEVER_SHOWN_H_
