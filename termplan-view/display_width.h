// Text as a terminal shows it: columns by utf8proc's character widths, East
// Asian wide characters two.
#ifndef TERMPLAN_VIEW_DISPLAY_WIDTH_H_
#define TERMPLAN_VIEW_DISPLAY_WIDTH_H_

#include <string>
#include <string_view>
#include <vector>

namespace termplan::view {

// `text` with each control character and each byte that is not UTF-8 shown
// as U+FFFD, so that none moves the cursor or changes the terminal.
std::string printable(std::string_view text);
// The same, appended to `out`.
void appendPrintable(std::string& out, std::string_view text);

// Appends printable(text) to `out` when it takes at most `columns` columns,
// and says whether it did; reads the text once.
bool appendIfFits(std::string& out, std::string_view text, int columns);

// The columns printable(text) takes.
int displayWidth(std::string_view text);

// displayWidth(text), or `limit` when that is less, reading no further than
// the limit needs: for text that may be far longer than anything shows.
int displayWidthUpTo(std::string_view text, int limit);

// printable(text), cut so that it takes at most `columns` columns and ending
// in "…" when cut; "" when `columns` is below 1.
std::string fitted(std::string_view text, int columns);
// The same, appended to `out`.
void appendFitted(std::string& out, std::string_view text, int columns);

// printable(text) in lines of at most `first` columns for the first and
// `rest` for each after it, broken between characters as East Asian text is,
// but not inside a word or number (CS101, 3/50, 8–10) nor before closing
// punctuation (；，：）) where an earlier break on the line allows; a
// character wider than a line has one to itself.
std::vector<std::string> wrapped(std::string_view text, int first, int rest);

// printable(text), cut from the middle so that it takes at most `columns`
// columns: its start and its end kept, "~" between (a mark one column wide
// on every terminal), as what tells two names or ids apart is often at their
// end; "" when `columns` is below 1. Reads no more of `text` than it keeps.
std::string fittedMiddle(std::string_view text, int columns);

// `text` followed by spaces up to `columns` columns.
std::string padded(const std::string& text, int columns);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_DISPLAY_WIDTH_H_
