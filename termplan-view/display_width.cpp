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

namespace {

// The start of the character that holds byte `at` of `text`, as reading it
// from its start falls into characters: back over continuation bytes to the
// byte that starts one, or `at` itself where that is a byte of its own.
// text.size() for `at` past the text.
std::size_t characterStartAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) {
    return text.size();
  }
  std::size_t start = at;
  while (start > 0 && at - start < 3 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
    --start;
  }
  return start + console_io::characterAt(text, start).length > at ? start : at;
}

// Where the last characters of `text` that take at most `columns` columns
// start, found from the end a character at a time. Reads no more of the
// text than that.
std::size_t tailWithin(std::string_view text, int columns) {
  std::size_t tailStart = text.size();
  int used = 0;
  while (tailStart > 0) {
    std::size_t start = characterStartAt(text, tailStart - 1);
    console_io::TextCharacter c = console_io::characterAt(text, start);
    if (start + c.length != tailStart) {
      start = tailStart - 1;  // not the end of a character: a byte of its own
      c = console_io::characterAt(text, start);
    }
    int width =
        static_cast<int>(CharacterTraits::table().of(c.codePoint) & CharacterTraits::kColumns);
    if (used + width > columns) {
      break;
    }
    used += width;
    tailStart = start;
  }
  return tailStart;
}

// printable(text)'s first `headColumns` and last `tailColumns` columns, "~"
// between.
std::string headAndTail(std::string_view text, int headColumns, int tailColumns) {
  std::string out;
  appendPrintable(out, text.substr(0, bytesWithin(text, headColumns)));
  out += "~";
  // Read forward from where the tail starts, it falls into the same characters.
  appendPrintable(out, text.substr(tailWithin(text, tailColumns)));
  return out;
}

}  // namespace

std::string fittedMiddle(std::string_view text, int columns) {
  if (columns < 1) {
    return "";
  }
  std::string out;
  if (appendIfFits(out, text, columns)) {
    return out;
  }
  int tailColumns = (columns - 1) / 2;
  return headAndTail(text, columns - 1 - tailColumns, tailColumns);
}

std::string fittedAround(std::string_view text, std::size_t from, std::size_t to, int columns) {
  if (columns < 1) {
    return "";
  }
  std::string out;
  if (appendIfFits(out, text, columns)) {
    return out;
  }
  const std::size_t start = characterStartAt(text, from);
  if (start == text.size()) {
    return fittedMiddle(text, columns);  // nothing of it past what it shares
  }
  // The part ends with the character that holds byte to - 1, and holds one
  // character at least.
  const std::size_t last = characterStartAt(text, std::max(start, to > 0 ? to - 1 : 0));
  const std::size_t end = last + console_io::characterAt(text, last).length;
  if (start == 0 && end == text.size()) {
    return fittedMiddle(text, columns);  // nothing of it shared
  }
  // Each measure reads no further than the columns there are.
  const int limit = columns + 1;
  const int headNeeds = displayWidthUpTo(text.substr(0, end), limit);
  const int tailNeeds = displayWidthUpTo(text.substr(start), limit);
  const int tailColumns = (columns - 1) / 2;
  if (headNeeds <= columns - 1 - tailColumns || tailNeeds <= tailColumns) {
    return fittedMiddle(text, columns);  // the part is in its start or its end already
  }
  // The start or the end grown to hold the part, whichever takes less.
  if (std::min(headNeeds, tailNeeds) <= columns - 1) {
    return headNeeds <= tailNeeds ? headAndTail(text, headNeeds, columns - 1 - headNeeds)
                                  : headAndTail(text, columns - 1 - tailNeeds, tailNeeds);
  }
  // The part on its own between two "~", with what room is left shared by
  // the start and the end; or as much of the part as fits.
  const std::string_view part = text.substr(start, end - start);
  const int partColumns = displayWidthUpTo(part, limit);
  const int lead = start > 0 ? 1 : 0;
  if (partColumns > columns - 1 - lead) {
    if (lead > 0) {
      out += "~";
    }
    appendPrintable(out, part.substr(0, bytesWithin(part, columns - 1 - lead)));
    out += "~";
    return out;
  }
  // The room left goes first to the number the part starts inside (its "01",
  // not its "1"), then to the start, and what the start leaves to the end.
  int room = columns - 2 - partColumns;
  const auto digit = [&text](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
  std::size_t partStart = start;
  while (partStart > 0 && room > 0 && digit(start) && digit(partStart - 1)) {
    --partStart;
    --room;
  }
  const std::size_t headEnd = std::min(bytesWithin(text, room - room / 2), partStart);
  const std::string_view head = text.substr(0, headEnd);
  room -= displayWidthUpTo(head, room);
  out.clear();
  appendPrintable(out, head);
  out += "~";
  appendPrintable(out, text.substr(partStart, end - partStart));
  out += "~";
  appendPrintable(out, text.substr(tailWithin(text.substr(end), room) + end));
  return out;
}

std::string padded(const std::string& text, int columns) {
  int width = displayWidth(text);
  return width >= columns ? text
                          : text + std::string(static_cast<std::size_t>(columns - width), ' ');
}

}  // namespace termplan::view
