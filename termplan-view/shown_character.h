// One character of text as a terminal shows it, read in one step with all the
// view's widths, cuts and line breaks need to know of it.
#ifndef TERMPLAN_VIEW_SHOWN_CHARACTER_H_
#define TERMPLAN_VIEW_SHOWN_CHARACTER_H_

#include <cstddef>
#include <string_view>

#include "console_io/shown_text.h"

namespace termplan::view {

// What is known of each character, packed in a byte so that those of the
// Basic Multilingual Plane are one table, made once (64 KiB, one utf8proc
// lookup each): a big view asks for the same few thousand characters
// millions of times, and utf8proc finds a width through two tables and a call.
class CharacterTraits {
 public:
  static constexpr unsigned kColumns = 0x03;   // the columns it takes as shown, 0 to 2
  static constexpr unsigned kReplaced = 0x04;  // not shown as it stands: shown as U+FFFD
  static constexpr unsigned kJoins = 0x08;     // a letter, digit or joiner (CS101, 3/50, 8–10)
  static constexpr unsigned kCloses = 0x10;    // closing punctuation (；，：）)

  static const CharacterTraits& table();

  // The traits of `codePoint`, or of a byte that is not UTF-8 for kNotUtf8.
  unsigned of(char32_t codePoint) const {
    return codePoint < 0x10000 ? bmp_[codePoint] : computed(codePoint);
  }

 private:
  CharacterTraits();
  static unsigned computed(char32_t codePoint);

  unsigned char bmp_[0x10000];
};

struct ShownCharacter {
  std::size_t length;  // its bytes: 1 to 4, and 1 for a byte that is not UTF-8
  unsigned traits;     // CharacterTraits' bits
};

// The character at byte `at` of `text`. Inline, with ASCII and the lead bytes
// of Chinese text first: every character of a big view passes through it.
// REQUIRES: at < text.size().
inline ShownCharacter shownCharacterAt(std::string_view text, std::size_t at,
                                       const CharacterTraits& traits) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    return {1, traits.of(lead)};
  }
  // The lead bytes E1-EC and EE-EF (a bit each from E0, tested as one mask),
  // with two continuation bytes, are always a character, neither overlong nor
  // a surrogate.
  constexpr unsigned kAlwaysCharacterLeads = 0xDFFE;
  const unsigned leadIndex = lead - 0xE0u;
  if (leadIndex < 16 && (kAlwaysCharacterLeads >> leadIndex & 1u) != 0 && text.size() - at >= 3) {
    const unsigned second = static_cast<unsigned char>(text[at + 1]) ^ 0x80u;
    const unsigned third = static_cast<unsigned char>(text[at + 2]) ^ 0x80u;
    if ((second | third) < 0x40) {
      return {3, traits.of(leadIndex << 12 | second << 6 | third)};
    }
  }
  const console_io::TextCharacter c = console_io::characterAt(text, at);
  return {c.length, traits.of(c.codePoint)};
}

// The same, for text known to be shown as it stands, which is valid UTF-8:
// its bytes need no checking, only reading.
// REQUIRES: at < text.size(), at starts a character, and
// console_io::shownAsItStands(text) == text.size().
inline ShownCharacter shownCharacterOfValidText(std::string_view text, std::size_t at,
                                                const CharacterTraits& traits) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]) & 0x3Fu; };
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    return {1, traits.of(lead)};
  }
  if (lead < 0xE0) {
    return {2, traits.of((lead & 0x1Fu) << 6 | byte(1))};
  }
  if (lead < 0xF0) {
    return {3, traits.of((lead & 0x0Fu) << 12 | byte(1) << 6 | byte(2))};
  }
  return {4, traits.of((lead & 0x07u) << 18 | byte(1) << 12 | byte(2) << 6 | byte(3))};
}

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_SHOWN_CHARACTER_H_
