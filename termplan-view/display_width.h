// Text as a terminal shows it: columns by utf8proc's character widths, East
// Asian wide characters two.
#ifndef TERMPLAN_VIEW_DISPLAY_WIDTH_H_
#define TERMPLAN_VIEW_DISPLAY_WIDTH_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace termplan::view {

// `text` with each control character and each byte that is not UTF-8 shown
// as U+FFFD, so that none moves the cursor or changes the terminal.
std::string printable(std::string_view text);
// The same, appended to `out`.
void appendPrintable(std::string& out, std::string_view text);

// Appends printable(text) to `out` when it takes at most `columns` columns,
// and says whether it did; reads the text once.
bool appendIfFits(std::string& out, std::string_view text, int columns);

// Whether `text` takes at most `columns` columns, where `text` is shown as it
// stands (valid UTF-8 with nothing unsafe in it, as the view's own words and
// the catalogue's text once fitted or escaped are): mostly settled from its
// bytes alone, without measuring it.
// REQUIRES: console_io::shownAsItStands(text) == text.size().
bool shownTextFits(std::string_view text, int columns);
// Whether its bytes alone settle that `text` fits: true only where it does,
// and, for Chinese text and ASCII, wherever it does.
// REQUIRES: console_io::shownAsItStands(text) == text.size().
bool shownTextSurelyFits(std::string_view text, int columns);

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

// printable(text), cut from the middle so that it takes at most `columns`
// columns: its start and its end kept, "~" between (a mark one column wide
// on every terminal), as what tells two names or ids apart is often at their
// end; "" when `columns` is below 1. Reads no more of `text` than it keeps.
std::string fittedMiddle(std::string_view text, int columns);

// printable(text) cut to `columns` columns as fittedMiddle cuts it, but
// keeping its characters from byte `from` up to byte `to`, which tell it
// apart from texts that share its start before `from` and its end after
// `to`: where its start or its end cannot hold them, they stand between two
// "~", as much of its start and its end beside them as fits, and are
// themselves cut at their end, "~" after, where they are too long for the
// columns. Where it shares nothing, as fittedMiddle. Reads no more of `text`
// than it keeps and measures.
std::string fittedAround(std::string_view text, std::size_t from, std::size_t to, int columns);

// `text` followed by spaces up to `columns` columns.
std::string padded(const std::string& text, int columns);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_DISPLAY_WIDTH_H_
