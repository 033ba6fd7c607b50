#include "termplan-view/display_width.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstring>

#include "console_io/shown_text.h"
#include "termplan-view/shown_character.h"

namespace termplan::view {

namespace {

// No character, shown, takes more columns than it has bytes (a test checks
// every one), so text takes at most as many columns as it has bytes.
bool surelyWithin(std::string_view text, int columns) {
  return columns >= 0 && text.size() <= static_cast<std::size_t>(columns);
}

// The bytes of `text` from 0x80 to 0xBF, which continue a character: eight
// counted at once, bit 7 set and bit 6 clear in each.
std::size_t continuationBytes(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t count = 0;
  std::size_t at = 0;
  for (; text.size() - at >= 8; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    std::uint64_t continuing = word & ~(word << 1) & kHighBits;
    // The bits set, counted by folding: a byte holds at most one.
    continuing >>= 7;
    count += (continuing * 0x0101010101010101u) >> 56;
  }
  for (; at < text.size(); ++at) {
    count += (static_cast<unsigned char>(text[at]) & 0xC0u) == 0x80u ? 1u : 0u;
  }
  return count;
}

// The bytes of `text`'s first characters that take at most `columns`
// columns, the characters of no width after them included: where text cut
// to those columns ends. Reads no further than that.
std::size_t bytesWithin(std::string_view text, int columns) {
  const CharacterTraits& traits = CharacterTraits::table();
  std::size_t at = 0;
  int used = 0;
  while (at < text.size()) {
    const ShownCharacter c = shownCharacterAt(text, at, traits);
    used += static_cast<int>(c.traits & CharacterTraits::kColumns);
    if (used > columns) {
      break;
    }
    at += c.length;
  }
  return at;
}

// The columns `text` takes as a terminal shows it, counted until they reach
// `limit`, and whether every character counted is shown as it stands.
struct Measure {
  int columns;
  bool asItStands;
};

// Every character of a big view's grid and lists that is measured at all is
// measured here.
Measure measure(std::string_view text, int limit) {
  const CharacterTraits& traits = CharacterTraits::table();
  int columns = 0;
  unsigned seen = 0;  // the traits of every character counted, or'ed
  for (std::size_t at = 0; at < text.size() && columns < limit;) {
    const ShownCharacter c = shownCharacterAt(text, at, traits);
    columns += static_cast<int>(c.traits & CharacterTraits::kColumns);
    seen |= c.traits;
    at += c.length;
  }
  return Measure{columns, (seen & CharacterTraits::kReplaced) == 0};
}

}  // namespace

std::string printable(std::string_view text) {
  return console_io::replacedUnsafe(text);
}

void appendPrintable(std::string& out, std::string_view text) {
  console_io::appendReplacedUnsafe(out, text);
}

bool appendIfFits(std::string& out, std::string_view text, int columns) {
  if (surelyWithin(text, columns)) {
    appendPrintable(out, text);
    return true;
  }
  if (columns < 0) {
    return false;
  }
  // Most of a big view's text comes through here: measured in one pass, and
  // copied in one piece unless a character has to be replaced.
  const Measure measured = measure(text, columns < INT_MAX ? columns + 1 : INT_MAX);
  if (measured.columns > columns) {
    return false;
  }
  if (measured.asItStands) {
    out += text;
  } else {
    appendPrintable(out, text);
  }
  return true;
}

bool shownTextSurelyFits(std::string_view text, int columns) {
  assert(console_io::shownAsItStands(text) == text.size() && "shown text not shown as it stands");
  if (columns < 0) {
    return false;
  }
  if (surelyWithin(text, columns)) {
    return true;
  }
  // A character of n bytes, n >= 2, takes at most n - (n - 1) / 2 columns (a
  // test checks every one): with C continuation bytes, the text takes at most
  // size - C / 2. For Chinese text and ASCII that is its width exactly.
  return 2 * text.size() - continuationBytes(text) <= 2 * static_cast<std::size_t>(columns);
}

bool shownTextFits(std::string_view text, int columns) {
  return shownTextSurelyFits(text, columns) ||
         (columns >= 0 &&
          measure(text, columns < INT_MAX ? columns + 1 : INT_MAX).columns <= columns);
}

int displayWidth(std::string_view text) {
  if (console_io::plainAscii(text)) {
    return static_cast<int>(text.size());
  }
  return measure(text, INT_MAX).columns;
}

int displayWidthUpTo(std::string_view text, int limit) {
  return std::min(measure(text, limit).columns, limit);
}

void appendFitted(std::string& out, std::string_view text, int columns) {
  if (columns < 1 || appendIfFits(out, text, columns)) {
    return;
  }
  // Cut, leaving a column for "…"; the text may be far longer.
  appendPrintable(out, text.substr(0, bytesWithin(text, columns - 1)));
  out += "…";
}

std::string fitted(std::string_view text, int columns) {
  std::string out;
  appendFitted(out, text, columns);
  return out;
}

std::string fittedMiddle(std::string_view text, int columns) {
  if (columns < 1) {
    return "";
  }
  std::string out;
  if (appendIfFits(out, text, columns)) {
    return out;
  }
  int tailColumns = (columns - 1) / 2;
  int headColumns = columns - 1 - tailColumns;
  appendPrintable(out, text.substr(0, bytesWithin(text, headColumns)));
  out += "~";
  // Where the tail starts, found from the end a character at a time: back
  // over continuation bytes to the byte that starts one.
  std::size_t tailStart = text.size();
  int used = 0;
  for (std::size_t end = text.size(); end > 0;) {
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
      --start;
    }
    console_io::TextCharacter c = console_io::characterAt(text, start);
    if (start + c.length != end) {
      start = end - 1;  // not the end of a character: a byte of its own
      c = console_io::characterAt(text, start);
    }
    int width =
        static_cast<int>(CharacterTraits::table().of(c.codePoint) & CharacterTraits::kColumns);
    if (used + width > tailColumns) {
      break;
    }
    used += width;
    tailStart = end = start;
  }
  // Read forward from there, the tail falls into the same characters.
  appendPrintable(out, text.substr(tailStart));
  return out;
}

std::string padded(const std::string& text, int columns) {
  int width = displayWidth(text);
  return width >= columns ? text
                          : text + std::string(static_cast<std::size_t>(columns - width), ' ');
}

}  // namespace termplan::view
