#include "termplan-view/line_breaker.h"

#include <cassert>

#include "console_io/shown_text.h"
#include "termplan-view/display_width.h"
#include "termplan-view/shown_character.h"

namespace termplan::view {

const std::vector<std::string_view>& LineBreaker::lines(std::string_view text, int first,
                                                        int rest) {
  assert(console_io::shownAsItStands(text) == text.size() &&
         "LineBreaker: text not shown as it stands");
  lines_.clear();
  // The line being filled: where it starts in `text`, whether it has a
  // character yet, its columns, and the last character after its first that
  // a line may start with (npos for none) with the columns from there on.
  std::size_t lineStart = 0;
  bool started = false;
  int used = 0;
  std::size_t lastBreak = std::string_view::npos;
  int usedFromLastBreak = 0;
  int room = first;
  unsigned previousTraits = 0;
  const CharacterTraits& traits = CharacterTraits::table();
  for (std::size_t at = 0; at < text.size();) {
    const ShownCharacter c = shownCharacterOfValidText(text, at, traits);
    const int width = static_cast<int>(c.traits & CharacterTraits::kColumns);
    // Not between two characters that join, nor before one that closes.
    const bool breakBefore = ((previousTraits & c.traits & CharacterTraits::kJoins) |
                              (c.traits & CharacterTraits::kCloses)) == 0;
    previousTraits = c.traits;
    if (started && used + width > room) {
      // Back to the last place a line may break, unless that leaves nothing
      // before it or carries more than the next line holds.
      std::size_t cutAt = at;
      int carried = 0;
      if (!breakBefore && lastBreak != std::string_view::npos &&
          width + usedFromLastBreak <= rest) {
        cutAt = lastBreak;
        carried = usedFromLastBreak;
      }
      lines_.push_back(text.substr(lineStart, cutAt - lineStart));
      room = rest;
      lineStart = cutAt;
      // What is left, once its bytes alone show it fits a line, is the last.
      if (shownTextSurelyFits(text.substr(lineStart), rest)) {
        break;
      }
      started = cutAt < at;
      used = carried;
      // No character after the cut may start a line: the last that might was cut at.
      lastBreak = std::string_view::npos;
    }
    if (started && breakBefore) {
      lastBreak = at;
      usedFromLastBreak = 0;
    }
    started = true;
    used += width;
    usedFromLastBreak += width;
    at += c.length;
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
