#include "termplan-view/line_breaker.h"

#include <algorithm>
#include <cassert>

#include "console_io/shown_text.h"
#include "termplan-view/display_width.h"
#include "termplan-view/shown_character.h"

namespace termplan::view {

namespace {

// Where a line may start: not between two characters that join, nor before
// one that closes.
bool breaksBefore(unsigned previous, unsigned next) {
  return ((previous & next & CharacterTraits::kJoins) | (next & CharacterTraits::kCloses)) == 0;
}

unsigned columnsIn(unsigned traits) {
  return traits & CharacterTraits::kColumns;
}

// Where the character before the one at `at` starts, in valid UTF-8.
// REQUIRES: at > 0.
std::size_t previousStart(std::string_view text, std::size_t at) {
  do {
    --at;
  } while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0u) == 0x80u);
  return at;
}

// The bytes of the characters at the start of `text` that take at most
// `columns` columns, with those of no width after them.
std::size_t fittingBytes(std::string_view text, int columns, const CharacterTraits& traits) {
  std::size_t at = 0;
  int used = 0;
  while (at < text.size()) {
    // ASCII in text shown as it stands is printable, a column each.
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      if (++used > columns) {
        break;
      }
      ++at;
      continue;
    }
    const ShownCharacter c = shownCharacterOfValidText(text, at, traits);
    used += static_cast<int>(columnsIn(c.traits));
    if (used > columns) {
      break;
    }
    at += c.length;
  }
  return at;
}

}  // namespace

const std::vector<std::string_view>& LineBreaker::lines(std::string_view text, int first,
                                                        int rest) {
  assert(console_io::shownAsItStands(text) == text.size() &&
         "LineBreaker: text not shown as it stands");
  lines_.clear();
  const CharacterTraits& traits = CharacterTraits::table();
  std::size_t lineStart = 0;
  int room = first;
  // Each line is measured to the first character that does not fit, and only
  // then looked at for where it may break: back from there, a character or
  // two as a rule, rather than every character judged on the way.
  for (;;) {
    const std::string_view left = text.substr(lineStart);
    // What is left, once its bytes alone show it fits, is the last line.
    if (left.empty() || (left.size() <= 4 * static_cast<std::size_t>(std::max(room, 0)) + 4 &&
                         shownTextSurelyFits(left, room))) {
      break;
    }
    // A line holds at least its first character, however wide.
    std::size_t end = lineStart + fittingBytes(left, room, traits);
    if (end == lineStart) {
      end += shownCharacterOfValidText(text, lineStart, traits).length;
    }
    if (end == text.size()) {
      break;
    }
    // Back to the last place after the line's first character where a line
    // may start, unless that carries more than the next line holds.
    const ShownCharacter over = shownCharacterOfValidText(text, end, traits);
    std::size_t cut = end;
    std::size_t at = previousStart(text, end);
    unsigned atTraits = shownCharacterOfValidText(text, at, traits).traits;
    if (!breaksBefore(atTraits, over.traits)) {
      int carried = static_cast<int>(columnsIn(over.traits));
      while (at > lineStart) {
        carried += static_cast<int>(columnsIn(atTraits));
        if (carried > rest) {
          break;
        }
        const std::size_t before = previousStart(text, at);
        const unsigned beforeTraits = shownCharacterOfValidText(text, before, traits).traits;
        if (breaksBefore(beforeTraits, atTraits)) {
          cut = at;
          break;
        }
        at = before;
        atTraits = beforeTraits;
      }
    }
    lines_.push_back(text.substr(lineStart, cut - lineStart));
    lineStart = cut;
    room = rest;
  }
  lines_.push_back(text.substr(lineStart));
  return lines_;
}

std::vector<std::string> wrapped(std::string_view text, int first, int rest) {
  const std::string shown = printable(text);
  LineBreaker breaker;
  const std::vector<std::string_view>& lines = breaker.lines(shown, first, rest);
  return std::vector<std::string>(lines.begin(), lines.end());
}

}  // namespace termplan::view
