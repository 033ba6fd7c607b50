// Text broken into lines as a terminal shows it: between characters as East
// Asian text is, but not inside a word or a number.
#ifndef TERMPLAN_VIEW_LINE_BREAKER_H_
#define TERMPLAN_VIEW_LINE_BREAKER_H_

#include <string>
#include <string_view>
#include <vector>

namespace termplan::view {

// printable(text) in lines of at most `first` columns for the first and
// `rest` for each after it, broken between characters as East Asian text is,
// but not inside a word or number (CS101, 3/50, 8–10) nor before closing
// punctuation (；，：）) where an earlier break on the line allows; a
// character wider than a line has one to itself.
std::vector<std::string> wrapped(std::string_view text, int first, int rest);

// Breaks text into lines as wrapped() does, where the text is shown as it
// stands, into views of it; its room is kept from one text to the next, so
// that a long list of entries is broken without allocating for each.
class LineBreaker {
 public:
  // The lines of `text`, valid until the next call.
  // REQUIRES: console_io::shownAsItStands(text) == text.size().
  const std::vector<std::string_view>& lines(std::string_view text, int first, int rest);

 private:
  std::vector<std::string_view> lines_;
};

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_LINE_BREAKER_H_
