/*
 * Reads the cells of a timetable back out of each form it is shown in: csv rows, the page's grid,
 * day lists and course lists, two kinds of workbook sheet, and plain text. Each reader returns a
 * ReadGrid holding the text shown at each semester, day and period; a non-empty `problem` says
 * what did not read, and the cells may then be incomplete. The page readers walk literal markup
 * with Cursor, so a change to the markup must be matched here. Readers other than textCells write
 * through put, which refuses a cell filled twice. csvCells and workbookBlockCells leave
 * `semesters` unfilled, as their rows name single blocks.
 */
#include "fuzz/view_cells.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "console_io/shown_text.h"
#include "termplan-view/display_width.h"

namespace termplan::view {

namespace {

// `text` as a plain decimal from `least` to `most`, or -1.
int numberIn(std::string_view text, int least, int most) {
  // Six digits at most keep the value within an int; a longer text is refused, not cut.
  if (text.empty() || text.size() > 6) {
    return -1;
  }
  int value = 0;
  for (char c : text) {
    // Signs, spaces and points are refused, so no negative value can come out and -1 is free to
    // mean failure. Leading zeros pass: "03" reads as 3.
    if (c < '0' || c > '9') {
      return -1;
    }
    value = value * 10 + (c - '0');
  }
  return value >= least && value <= most ? value : -1;
}

// The index, from 0, of the entry of kWeekdays equal to the whole of `name`. csvCells and
// workbookBlockCells hold it, plus one, against the day's number in the same row.
int weekdayOf(std::string_view name) {
  for (int d = 0; d < kDays; ++d) {
    if (name == kWeekdays[d]) {
      return d;
    }
  }
  return -1;
}

// Marks periods first…last of `day` in `semester` as showing `text`; a cell
// shown twice is a problem.
void put(ReadGrid& read, int semester, int day, int first, int last, const std::string& text) {
  // Does nothing once a problem stands, so the earlier message is kept and no further cell
  // changes.
  for (int p = first; p <= last && read.problem.empty(); ++p) {
    std::string& cell = read.cells[gridCell(semester, day, p)];
    // An empty string means "not shown yet", so a second showing is noticed only if the first put
    // a text that was not empty.
    if (!cell.empty()) {
      read.problem = "semester " + std::to_string(semester + 1) + " day " +
                     std::to_string(day + 1) + " period " + std::to_string(p + 1) +
                     " is shown twice";
    }
    cell = text;
  }
}

// A reader that walks a text and fails at the first thing not where it should be.
class Cursor {
 public:
  explicit Cursor(std::string_view text, std::size_t at = 0) : text_(text), at_(at) {}

  std::size_t at() const { return at_; }
  bool done() const { return at_ >= text_.size(); }
  // Whether `literal` is next; passes it when it is.
  bool take(std::string_view literal) {
    // compare() shortens the length at the end of the text, so a literal cut off there is a
    // mismatch. A failed take leaves the cursor where it was, which lets callers try one
    // alternative after another.
    if (text_.compare(at_, literal.size(), literal) != 0) {
      return false;
    }
    at_ += literal.size();
    return true;
  }
  bool ahead(std::string_view literal) const {
    return text_.compare(at_, literal.size(), literal) == 0;
  }
  // What comes before `end`, passing both; false, nothing passed, when no `end` follows.
  bool until(std::string_view end, std::string& between) {
    // The nearest `end` wins however far off it is, and what lies before it is not examined here.
    // On failure `between` keeps its old value.
    std::size_t found = text_.find(end, at_);
    if (found == std::string_view::npos) {
      return false;
    }
    between.assign(text_.substr(at_, found - at_));
    at_ = found + end.size();
    return true;
  }
  // A run of decimal digits, as a number from `least` to `most`; -1 when none.
  int number(int least, int most) {
    std::size_t end = at_;
    // Reads up to seven digits, one more than numberIn accepts, so that a longer run is refused
    // instead of being read as its first digits: 1234567 gives -1, not 123456.
    while (end < text_.size() && end - at_ < 7 && text_[end] >= '0' && text_[end] <= '9') {
      ++end;
    }
    int value = numberIn(text_.substr(at_, end - at_), least, most);
    // A number out of range is not passed; the cursor stays before its first digit.
    if (value >= 0) {
      at_ = end;
    }
    return value;
  }
  // One of the five day names; -1 when none.
  int weekday() {
    for (int d = 0; d < kDays; ++d) {
      if (take(kWeekdays[d])) {
        return d;
      }
    }
    return -1;
  }
  // Periods as the page writes them, 第3节 or 第3–5节, from 0 in `first` and `last`.
  bool periods(int& first, int& last) {
    // On failure `first` and `last` may hold -1 or a period still counted from 1, so callers must
    // use them only when this returns true.
    if (!take("第") || (first = number(1, kPeriods)) < 0) {
      return false;
    }
    last = first;
    // Using `first` as the lower bound refuses a range that runs backwards. 第3–5节 reads 3 and 5
    // and ends as 2 and 4 after the steps below; 第3节 ends as 2 and 2.
    if (take("–") && (last = number(first, kPeriods)) < 0) {
      return false;
    }
    --first;
    --last;
    return take("节");
  }

 private:
  // A view, not a copy: the text must outlive the cursor.
  std::string_view text_;
  // Stays within the text's size as long as it starts there, since it moves only past characters
  // that were matched. compare() and substr() would throw on a position beyond the end.
  std::size_t at_;
};

// The page's text with its escapes undone: &amp; &lt; &gt; &quot; &#39;.
std::string pageText(std::string_view escaped) {
  static const std::pair<std::string_view, char> kEscapes[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
  std::string text;
  // One pass from left to right, so text already undone is not looked at again: "&amp;lt;" becomes
  // "&lt;", not "<". An "&" that begins none of the five is kept as it stands.
  for (std::size_t at = 0; at < escaped.size();) {
    bool undone = false;
    for (const auto& [escape, c] : kEscapes) {
      if (escaped.compare(at, escape.size(), escape) == 0) {
        text += c;
        at += escape.size();
        undone = true;
        break;
      }
    }
    if (!undone) {
      text += escaped[at++];
    }
  }
  return text;
}

// XML text with its entities undone: the five named ones and character references.
std::string xmlText(std::string_view escaped) {
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string text;
  for (std::size_t at = 0; at < escaped.size();) {
    bool undone = false;
    for (const auto& [entity, c] : kEntities) {
      if (escaped.compare(at, entity.size(), entity) == 0) {
        text += c;
        at += entity.size();
        undone = true;
        break;
      }
    }
    if (!undone && escaped.compare(at, 2, "&#") == 0) {
      std::size_t end = escaped.find(';', at);
      // When the next semicolon is twelve or more characters on, this is not taken for a reference
      // and the "&" is copied as text.
      if (end != std::string_view::npos && end - at < 12) {
        std::string digits(escaped.substr(at + 2, end - at - 2));
        const bool hex = !digits.empty() && digits[0] == 'x';
        // For "&#x41;" the x is stepped over and 41 read in base 16; "&#65;" is read in base 10;
        // both give 'A'. strtoul returns 0 when it finds no digits, which the test below turns
        // away, leaving the text as written.
        unsigned long c = std::strtoul(digits.c_str() + (hex ? 1 : 0), nullptr, hex ? 16 : 10);
        // Only the references a cell's text may need: ASCII.
        if (c > 0 && c < 0x80) {
          text += static_cast<char>(c);
          at = end + 1;
          undone = true;
        }
      }
    }
    if (!undone) {
      text += escaped[at++];
    }
  }
  return text;
}

// The semester of a section heading that starts 第N学期 at the cursor, from 0; -1 when none.
int semesterHeading(Cursor& cursor) {
  int semester = -1;
  // Number words count from 1, so 第3学期 gives 2. On failure the cursor may be left partway through
  // the heading; the callers give up on that heading and do not read on from it.
  if (cursor.take("第") && (semester = cursor.number(1, kSemesters)) > 0 && cursor.take("学期")) {
    return semester - 1;
  }
  return -1;
}

// --- the page ---

// Each semester section of the page, from its start.
std::vector<std::size_t> pageSections(const std::string& page) {
  std::vector<std::size_t> starts;
  // The attribute's quote is left open, so a section that carries further classes after "semester"
  // is found too.
  const std::string kSection = "<section class=\"semester";
  for (std::size_t at = page.find(kSection); at != std::string::npos;
       at = page.find(kSection, at + 1)) {
    starts.push_back(at);
  }
  return starts;
}

// The page's id and name as a cell's text: id, kIdAndName, name.
std::string named(const std::string& id, const std::string& name) {
  // Undoing the escapes here gives the same form that csvCells and workbookBlockCells build from
  // their plain id and name columns.
  return pageText(id) + kIdAndName + pageText(name);
}

// One row of a semester's grid table, period `p`: a cell for each day the
// rows above left uncovered. `covered` counts, for each day, the rows a block
// above still covers.
void readGridRow(Cursor& cursor, ReadGrid& read, int semester, int p, std::vector<int>& covered) {
  // The cursor must stand right at the start of the row. Rows have to be read from period 1
  // downwards, because `covered` carries each block's remaining rows on to the next call.
  if (!cursor.take("<tr><th scope=\"row\">第" + std::to_string(p + 1) + "节</th>")) {
    read.problem = "period " + std::to_string(p + 1) + " has no row heading";
    return;
  }
  for (int d = 0; d < kDays && read.problem.empty(); ++d) {
    // HTML writes no cell where a rowspan from above reaches, so nothing is taken from the cursor
    // for this day. A block with rowspan 3 at period 3 sets the count to 2; periods 4 and 5 each
    // use up one, and period 6 has a cell again.
    if (covered[static_cast<std::size_t>(d)] > 0) {
      --covered[static_cast<std::size_t>(d)];
      continue;
    }
    if (cursor.take("<td class=\"free\"></td>")) {
      continue;
    }
    std::string rows;
    std::string dataCourse;
    std::string name;
    std::string id;
    // `dataCourse` first receives the style's value, only to get past it, and the next until()
    // overwrites it with the attribute itself.
    if (!cursor.take("<td class=\"block\" rowspan=\"") || !cursor.until("\"", rows) ||
        !cursor.take(" style=\"") || !cursor.until("\" data-course=\"", dataCourse) ||
        !cursor.until("\"><span class=\"name\"><bdi>", dataCourse) ||
        !cursor.until("</bdi></span><span class=\"id\"><bdi>", name) ||
        !cursor.until("</bdi></span></td>", id)) {
      read.problem = "period " + std::to_string(p + 1) + " day " + std::to_string(d + 1) +
                     " has no cell as the grid writes one";
      return;
    }
    // The upper limit keeps a block inside the table: with ten periods, one that starts at period
    // 9 (p = 8) may span 2 rows at most.
    const int span = numberIn(rows, 1, kPeriods - p);
    if (span < 0) {
      read.problem = "a rowspan of " + rows + " at period " + std::to_string(p + 1);
      return;
    }
    // Both are still escaped here, so they are compared exactly as the page writes them; named()
    // undoes the escapes afterwards.
    if (dataCourse != id) {
      read.problem = "a cell's data-course is not its id";
      return;
    }
    put(read, semester, d, p, p + span - 1, named(id, name));
    covered[static_cast<std::size_t>(d)] = span - 1;
  }
  // Anything left before the row's end, such as a sixth cell, fails here.
  if (read.problem.empty() && !cursor.take("</tr>\n")) {
    read.problem = "period " + std::to_string(p + 1) + " has more than five days";
  }
}

}  // namespace

ReadGrid csvCells(const std::vector<std::vector<std::string>>& rows) {
  ReadGrid read;
  // Row 0 holds the column headings and is passed over unread. The condition also ends the loop
  // when put reports a cell shown twice.
  for (std::size_t r = 1; r < rows.size() && read.problem.empty(); ++r) {
    const std::vector<std::string>& row = rows[r];
    if (row.size() != 10) {
      read.problem = "csv row " + std::to_string(r) + " is not of ten fields";
      break;
    }
    // Why a course went otherwise than asked, and only then.
    if (row[9].empty() != (row[6] == "按要求排入")) {
      read.problem = "csv row " + std::to_string(r) + " says why where nothing went amiss, or not";
      break;
    }
    if (row[0].empty()) {
      // A course with no block, or a line the count left out.
      if (!row[1].empty() || !row[2].empty() || !row[3].empty() || !row[7].empty() ||
          !row[8].empty()) {
        read.problem = "csv row " + std::to_string(r) + " has periods but no semester";
      }
      // The row adds no cell. If its fields were at odds, the loop's own condition stops the
      // reading.
      continue;
    }
    const int semester = numberIn(row[0], 1, kSemesters);
    const int day = weekdayOf(row[1]);
    const int first = numberIn(row[2], 1, kPeriods);
    // `first` may already be -1, which only widens the range; the test below refuses the row for
    // `first` itself.
    const int last = numberIn(row[3], first, kPeriods);
    // Fields 7 and 8 repeat the block as numbers, the day from 1 and the length, and must agree
    // with the rest. A block on the third weekday over periods 3 to 5 has to carry 3 and 3.
    if (semester < 0 || day < 0 || first < 0 || last < 0 || numberIn(row[7], 1, kDays) != day + 1 ||
        numberIn(row[8], 1, kPeriods) != last - first + 1) {
      read.problem = "csv row " + std::to_string(r) + " is no block: " + row[0] + "," + row[1] +
                     "," + row[2] + "," + row[3] + ",…," + row[7] + "," + row[8];
      break;
    }
    put(read, semester - 1, day, first - 1, last - 1, row[4] + kIdAndName + row[5]);
  }
  return read;
}

ReadGrid pageGridCells(const std::string& page) {
  ReadGrid read;
  for (std::size_t start : pageSections(page)) {
    // The search is not bounded by the section. A section without a grid finds the next one's, and
    // that semester then comes up a second time on the next round and is refused; in the last
    // section nothing is found.
    std::size_t table = page.find("<table class=\"grid\">\n<caption>", start);
    if (table == std::string::npos) {
      read.problem = "a semester section with no grid";
      break;
    }
    Cursor cursor(page, table + std::string_view("<table class=\"grid\">\n<caption>").size());
    const int semester = semesterHeading(cursor);
    // The insert both records the semester and shows whether an earlier section had it already.
    if (semester < 0 || !read.semesters.insert(semester).second) {
      read.problem = "a grid of no semester, or of one shown twice";
      break;
    }
    std::string skipped;
    // The rest of the caption and the table's head are passed without being checked; the column
    // order is taken to be that of kWeekdays.
    if (!cursor.until("</thead>\n<tbody>\n", skipped)) {
      read.problem = "a grid with no body";
      break;
    }
    // Starts at zero for each table, as no block reaches from one semester into another.
    std::vector<int> covered(kDays, 0);
    for (int p = 0; p < kPeriods && read.problem.empty(); ++p) {
      readGridRow(cursor, read, semester, p, covered);
    }
    if (read.problem.empty() && !cursor.take("</tbody>\n</table>\n")) {
      read.problem = "semester " + std::to_string(semester + 1) + "'s grid goes on past period 10";
    }
    if (!read.problem.empty()) {
      read.problem = "the grid of semester " + std::to_string(semester + 1) + ": " + read.problem;
      break;
    }
  }
  return read;
}

// The days a semester's lists by day name as having no course, "周二、周四没有课程"
// at the cursor, in `free`; none when the cursor is elsewhere. "" when they
// read: each day once, in order, and not all five.
std::string readFreeDays(Cursor& cursor, std::vector<bool>& free) {
  // A missing paragraph is no fault: `free` stays all false, and pageDayCells then looks for a
  // list for each day.
  if (!cursor.take("<p class=\"free\">")) {
    return "";
  }
  int named = 0;
  int last = -1;
  do {
    const int d = cursor.weekday();
    // One test catches three faults: a name that does not read (-1, against a `last` that starts
    // at -1), a day named twice, and days out of order. 周二、周四 gives 1, then 3, and passes.
    if (d <= last) {
      return "days with no course that do not read";
    }
    free[static_cast<std::size_t>(d)] = true;
    last = d;
    ++named;
  } while (cursor.take("、"));
  if (!cursor.take("没有课程</p>\n")) {
    return "days with no course that do not read";
  }
  return named == kDays ? "every day named as having no course" : "";
}

ReadGrid pageDayCells(const std::string& page) {
  ReadGrid read;
  const std::string_view kDaysStart = "<div class=\"days\">\n<h2 class=\"semester\">";
  for (std::size_t start : pageSections(page)) {
    // As in pageGridCells, a section without these lists would find the next section's, and the
    // repeated semester gives it away.
    std::size_t days = page.find(kDaysStart, start);
    if (days == std::string::npos) {
      read.problem = "a semester section with no lists by day";
      break;
    }
    Cursor cursor(page, days + kDaysStart.size());
    const int semester = semesterHeading(cursor);
    std::string skipped;
    if (semester < 0 || !read.semesters.insert(semester).second ||
        !cursor.until("</h2>\n", skipped)) {
      read.problem = "lists by day of no semester, or of one shown twice";
      break;
    }
    const std::string of = "semester " + std::to_string(semester + 1) + "'s lists by day: ";
    // The days with no course named first; then a list for each of the
    // others, unless the semester has none (and says so once, after them).
    std::vector<bool> free(kDays, false);
    read.problem = readFreeDays(cursor, free);
    // Tells a semester with no course, which has neither named days nor lists, from one where the
    // list of the first day is missing.
    const bool someNamed = std::find(free.begin(), free.end(), true) != free.end();
    for (int d = 0; d < kDays && read.problem.empty(); ++d) {
      if (free[static_cast<std::size_t>(d)]) {
        continue;
      }
      if (!cursor.take("<div class=\"day\"><h3>")) {
        // Only the first day may lack its list without a fault, and only when no day was named as
        // free. Once a day has been named or a list read, each remaining day that is not free
        // needs its own.
        if (d == 0 && !someNamed) {
          break;  // a semester with no course
        }
        read.problem = std::string("no ") + kWeekdays[d];
        break;
      }
      if (cursor.weekday() != d || !cursor.take("</h3><ul>")) {
        read.problem = std::string("no list of ") + kWeekdays[d];
        break;
      }
      int entries = 0;
      while (read.problem.empty() && cursor.take("<li><span class=\"periods\">")) {
        int first = 0;
        int last = 0;
        std::string name;
        std::string id;
        if (!cursor.periods(first, last) || !cursor.take("</span> <span class=\"course\"><bdi>") ||
            !cursor.until("</bdi> <span class=\"id\"><bdi>", name) ||
            !cursor.until("</bdi></span></span></li>", id)) {
          read.problem = std::string(kWeekdays[d]) + " has an entry that does not read";
          break;
        }
        // The lists by day write the name before the id; named() takes the id first.
        put(read, semester, d, first, last, named(id, name));
        ++entries;
      }
      // A list with no entries is refused, since a day without courses belongs among the free days
      // named above.
      if (read.problem.empty() && (entries == 0 || !cursor.take("</ul></div>\n"))) {
        read.problem = std::string(kWeekdays[d]) + "'s list is empty or not closed";
      }
    }
    if (read.problem.empty() && !cursor.take("</div>\n")) {
      read.problem = "not closed after the days";
    }
    if (!read.problem.empty()) {
      read.problem = of + read.problem;
      break;
    }
  }
  return read;
}

ReadGrid pageCourseCells(const std::string& page) {
  ReadGrid read;
  const std::vector<std::size_t> sections = pageSections(page);
  for (std::size_t k = 0; k < sections.size() && read.problem.empty(); ++k) {
    // Each section's list follows its grid and lists by day, and ends before the next section.
    const std::size_t end = k + 1 < sections.size() ? sections[k + 1] : page.size();
    // The semester is read from the first caption in the section, because nothing in the course
    // list itself names it.
    std::size_t caption = page.find("<caption>", sections[k]);
    if (caption == std::string::npos) {
      read.problem = "a semester section with no caption";
      break;
    }
    Cursor heading(page, caption + std::string_view("<caption>").size());
    const int semester = semesterHeading(heading);
    if (semester < 0 || !read.semesters.insert(semester).second) {
      read.problem = "a course list of no semester, or of one shown twice";
      break;
    }
    const std::string none =
        "<p class=\"courses\">第" + std::to_string(semester + 1) + "学期没有课程。</p>";
    std::size_t list = page.find("<ul class=\"courses\">\n", sections[k]);
    // A list found beyond `end` belongs to a later section, so this one has none and must hold the
    // sentence saying so.
    if (list == std::string::npos || list > end) {
      // npos is greater than any position, so this one comparison covers both a sentence that is
      // nowhere and one that stands in a later section.
      if (page.find(none, sections[k]) > end) {
        read.problem = "semester " + std::to_string(semester + 1) + " has no course list";
      }
      continue;
    }
    Cursor cursor(page, list + std::string_view("<ul class=\"courses\">\n").size());
    while (read.problem.empty() && cursor.take("<li><b><bdi>")) {
      std::string id;
      std::string name;
      if (!cursor.until("</bdi></b> <bdi>", id) || !cursor.until("</bdi>：", name)) {
        read.problem = "a course list entry that does not read";
        break;
      }
      const int hours = cursor.number(1, kDays * kPeriods);
      if (hours < 0 || !cursor.take("学时，")) {
        read.problem = "a course list entry with no periods";
        break;
      }
      // Adds up the lengths of the blocks listed, to be held against the total the entry states:
      // 第3–5节 reads as 2 and 4 and adds 3.
      int counted = 0;
      do {
        int day = cursor.weekday();
        int first = 0;
        int last = 0;
        if (day < 0 || !cursor.periods(first, last)) {
          read.problem = "a course list entry whose periods do not read";
          break;
        }
        put(read, semester, day, first, last, named(id, name));
        counted += last - first + 1;
      } while (read.problem.empty() && cursor.take("、"));
      // When put or periods has already failed, its message stands; the sum is judged only for an
      // entry that read to its end.
      if (read.problem.empty() && (counted != hours || !cursor.take("</li>\n"))) {
        read.problem = "a course list entry of " + std::to_string(hours) + "学时 that lists " +
                       std::to_string(counted);
      }
    }
    if (read.problem.empty() && !cursor.take("</ul>\n")) {
      read.problem = "a course list not closed";
    }
  }
  return read;
}

namespace {

// --- the workbook ---

// A sheet's cells by (row, column), from 1, as its XML gives them: an inline
// string's text or a number's digits; a cell with neither is "".
struct SheetCells {
  std::map<std::pair<int, int>, std::string> values;
  std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> merged;  // first, last cell
  std::string problem;
};

// "B12" as (12, 2); (0, 0) when it does not read.
std::pair<int, int> cellReference(std::string_view reference) {
  std::size_t at = 0;
  int column = 0;
  // Letters count as digits in base 26 with A as 1: "AB7" gives 1 * 26 + 2 = 28, so (7, 28). A
  // fourth letter is left to numberIn, which refuses it.
  while (at < reference.size() && at < 3 && reference[at] >= 'A' && reference[at] <= 'Z') {
    column = column * 26 + (reference[at++] - 'A' + 1);
  }
  int row = numberIn(reference.substr(at), 1, 1048576);
  return column > 0 && row > 0 ? std::make_pair(row, column) : std::make_pair(0, 0);
}

// Finds cells by searching for literal text, not by parsing the XML. `r` must therefore be the
// first attribute of a cell, with one space before it; a cell written otherwise is passed by
// unseen.
SheetCells sheetCells(const std::string& xml) {
  SheetCells sheet;
  const std::string kCell = "<c r=\"";
  // The body moves `at` past the match before the next search, which would otherwise find the same
  // cell again.
  for (std::size_t at = xml.find(kCell); at != std::string::npos; at = xml.find(kCell, at)) {
    at += kCell.size();
    std::size_t quote = xml.find('"', at);
    std::size_t close = xml.find('>', at);
    if (quote == std::string::npos || close == std::string::npos) {
      sheet.problem = "a cell not closed";
      break;
    }
    std::pair<int, int> where = cellReference(std::string_view(xml).substr(at, quote - at));
    if (where.first == 0) {
      sheet.problem = "a cell reference that does not read";
      break;
    }
    std::string value;
    // A start tag that closes itself has no content and no "</c>" of its own; looking for one
    // would run into a later cell.
    if (xml[close - 1] != '/') {
      std::size_t end = xml.find("</c>", close);
      if (end == std::string::npos) {
        sheet.problem = "a cell not closed";
        break;
      }
      std::string_view inside = std::string_view(xml).substr(close + 1, end - close - 1);
      // The tag is left open because attributes may follow the "t"; the text starts after the next
      // ">". Only the first such element in the cell is read.
      std::size_t text = inside.find("<t");
      if (text != std::string_view::npos) {
        std::size_t from = inside.find('>', text);
        std::size_t to = inside.find("</t>", text);
        if (from == std::string_view::npos || to == std::string_view::npos) {
          sheet.problem = "a cell's text not closed";
          break;
        }
        value = xmlText(inside.substr(from + 1, to - from - 1));
      } else if (inside.compare(0, 3, "<v>") == 0 && inside.size() >= 7) {
        // 7 is the length of "<v>" and "</v>" together: "<v>12</v>" has nine characters, so two
        // are taken from position 3, giving "12".
        value = std::string(inside.substr(3, inside.size() - 7));
      }
    }
    // Empty cells are stored as well, so a repeated reference is caught even when both cells are
    // empty.
    if (!sheet.values.emplace(where, value).second) {
      sheet.problem = "a cell written twice";
      break;
    }
  }
  const std::string kMerged = "<mergeCell ref=\"";
  for (std::size_t at = xml.find(kMerged); at != std::string::npos && sheet.problem.empty();
       at = xml.find(kMerged, at)) {
    at += kMerged.size();
    std::size_t colon = xml.find(':', at);
    std::size_t quote = xml.find('"', at);
    // A colon after the closing quote belongs to something later in the file, so a reference to a
    // single cell is refused.
    if (colon == std::string::npos || quote == std::string::npos || colon > quote) {
      sheet.problem = "a merged range that does not read";
      break;
    }
    auto first = cellReference(std::string_view(xml).substr(at, colon - at));
    auto last = cellReference(std::string_view(xml).substr(colon + 1, quote - colon - 1));
    // The first corner must be the top left one. workbookSemesterCells counts from it to the last,
    // and with the corners reversed its loops would cover nothing and the range would go
    // unnoticed.
    if (first.first == 0 || last.first == 0 || last.first < first.first ||
        last.second < first.second) {
      sheet.problem = "a merged range that does not read";
      break;
    }
    sheet.merged.emplace_back(first, last);
  }
  return sheet;
}

// A cell that is absent and one that is empty give the same "", so callers cannot tell them apart.
std::string valueAt(const SheetCells& sheet, int row, int column) {
  auto found = sheet.values.find({row, column});
  return found == sheet.values.end() ? "" : found->second;
}

// The workbook's sheets in order, by name, with their members' bytes.
std::vector<std::pair<std::string, const std::string*>> workbookSheets(
    const std::map<std::string, std::string>& members, std::string& problem) {
  std::vector<std::pair<std::string, const std::string*>> sheets;
  auto book = members.find("xl/workbook.xml");
  if (book == members.end()) {
    problem = "the workbook has no xl/workbook.xml";
    return sheets;
  }
  const std::string kSheet = "<sheet name=\"";
  for (std::size_t at = book->second.find(kSheet); at != std::string::npos;
       at = book->second.find(kSheet, at)) {
    at += kSheet.size();
    std::size_t quote = book->second.find('"', at);
    // A sheet's member is found by its position: the second sheet named in the workbook is read
    // from sheet2.xml.
    const std::string member = "xl/worksheets/sheet" + std::to_string(sheets.size() + 1) + ".xml";
    auto sheet = members.find(member);
    if (quote == std::string::npos || sheet == members.end()) {
      problem = "the workbook has no " + member;
      return sheets;
    }
    // The pointer leads into `members`, which must outlive the list returned.
    sheets.emplace_back(xmlText(std::string_view(book->second).substr(at, quote - at)),
                        &sheet->second);
  }
  return sheets;
}

}  // namespace

ReadGrid workbookSemesterCells(const std::map<std::string, std::string>& members) {
  ReadGrid read;
  for (const auto& [name, xml] : workbookSheets(members, read.problem)) {
    Cursor heading(name);
    const int semester = semesterHeading(heading);
    // The name has to be 第N学期 and nothing more. Other sheets, 课程块 among them, are passed over
    // without a problem.
    if (semester < 0 || !heading.done()) {
      continue;
    }
    SheetCells sheet = sheetCells(*xml);
    if (!sheet.problem.empty() || !read.semesters.insert(semester).second) {
      read.problem = name + ": " + (sheet.problem.empty() ? "a sheet twice" : sheet.problem);
      break;
    }
    // The sheet is read by position below, with day d in column d + 2 and period p in row p + 2,
    // so its headings must first prove that order: 节次 in the corner, days along row 1, periods
    // down column 1.
    bool headed = valueAt(sheet, 1, 1) == "节次";
    for (int d = 0; d < kDays; ++d) {
      headed = headed && valueAt(sheet, 1, d + 2) == kWeekdays[d];
    }
    for (int p = 0; p < kPeriods; ++p) {
      headed = headed && valueAt(sheet, p + 2, 1) == "第" + std::to_string(p + 1) + "节";
    }
    if (!headed) {
      read.problem = name + ": its days or periods are not headed in order";
      break;
    }
    // Where a merged range covers a cell, the cell shows the range's first cell.
    std::map<std::pair<int, int>, std::pair<int, int>> shownFrom;
    // A range B3:B5 is (3, 2) to (5, 2), so rows 3 to 5 of column 2 all lead to (3, 2). Its text
    // is thus shown on the first day for p = 1 to 3, which are periods 2 to 4.
    for (const auto& [first, last] : sheet.merged) {
      for (int row = first.first; row <= last.first; ++row) {
        for (int column = first.second; column <= last.second; ++column) {
          if (!shownFrom.emplace(std::make_pair(row, column), first).second) {
            read.problem = name + ": merged ranges overlap";
          }
        }
      }
    }
    for (int p = 0; p < kPeriods && read.problem.empty(); ++p) {
      for (int d = 0; d < kDays && read.problem.empty(); ++d) {
        std::pair<int, int> cell{p + 2, d + 2};
        auto from = shownFrom.find(cell);
        if (from != shownFrom.end()) {
          cell = from->second;
        }
        std::string value = valueAt(sheet, cell.first, cell.second);
        // An empty cell is a free period and is left out of put.
        if (!value.empty()) {
          put(read, semester, d, p, p, value);
        }
      }
    }
  }
  return read;
}

ReadGrid workbookBlockCells(const std::map<std::string, std::string>& members) {
  ReadGrid read;
  const std::string* blocks = nullptr;
  for (const auto& [name, xml] : workbookSheets(members, read.problem)) {
    if (name == "课程块") {
      blocks = xml;
    }
  }
  if (blocks == nullptr) {
    // A problem that workbookSheets has already reported explains more than the missing sheet, so
    // it is kept.
    if (read.problem.empty()) {
      read.problem = "the workbook has no sheet of blocks";
    }
    return read;
  }
  SheetCells sheet = sheetCells(*blocks);
  if (!sheet.problem.empty()) {
    read.problem = "课程块: " + sheet.problem;
    return read;
  }
  int lastRow = 1;
  // The highest row that has a cell bounds the reading. A gap between rows therefore reads as
  // empty fields and is refused, while a sheet with only its heading row gives an empty grid and
  // no problem.
  for (const auto& [where, value] : sheet.values) {
    lastRow = std::max(lastRow, where.first);
  }
  for (int row = 2; row <= lastRow && read.problem.empty(); ++row) {
    const int semester = numberIn(valueAt(sheet, row, 1), 1, kSemesters);
    const int day = weekdayOf(valueAt(sheet, row, 2));
    const int first = numberIn(valueAt(sheet, row, 3), 1, kPeriods);
    const int last = numberIn(valueAt(sheet, row, 4), first, kPeriods);
    // The same agreement csvCells asks for, with columns counted from 1: column 8 is the day's
    // number and column 9 the block's length.
    if (semester < 0 || day < 0 || first < 0 || last < 0 ||
        numberIn(valueAt(sheet, row, 8), 1, kDays) != day + 1 ||
        numberIn(valueAt(sheet, row, 9), 1, kPeriods) != last - first + 1) {
      read.problem = "课程块 row " + std::to_string(row) + " is no block";
      break;
    }
    put(read, semester - 1, day, first - 1, last - 1,
        valueAt(sheet, row, 5) + kIdAndName + valueAt(sheet, row, 6));
  }
  return read;
}

namespace {

// --- the text ---

// The characters of `line` that start at display columns from `from` up to
// `to` (to the end when `to` is negative), their trailing spaces dropped.
std::string textInColumns(const std::string& line, int from, int to) {
  std::string text;
  int column = 0;
  for (std::size_t at = 0; at < line.size() && (to < 0 || column < to);) {
    console_io::TextCharacter c = console_io::characterAt(line, at);
    // A character belongs to the column it starts in. A wide one that starts just before `to` is
    // taken whole, and one that starts before `from` is left out even if it reaches past it.
    if (column >= from) {
      text.append(line, at, c.length);
    }
    // Columns and bytes advance separately, since a character's width on screen is not its length
    // in UTF-8.
    column += displayWidth(std::string_view(line).substr(at, c.length));
    at += c.length;
  }
  // For a text that is all spaces find_last_not_of gives npos, and npos + 1 wraps to 0, so
  // everything is erased and the cell is empty.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

ReadGrid textCells(const std::string& text) {
  ReadGrid read;
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    // A last line without a line end still counts, and a line end that closes the text adds no
    // empty line after it.
    end = end == std::string::npos ? text.size() : end;
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  // The text opens with whether anything needs attention and an empty line:
  // every course placed as asked, or how many need attention (as the list's
  // heading counts them), or that the catalogue does.
  std::size_t k = 2;
  const std::string kAsAsked = "每门课程都按要求排入课表";
  const std::string kPointsDown = "需要注意，见文末";
  if (lines.size() < 2 || !lines[1].empty()) {
    read.problem = "the text opens with no summary";
    return read;
  }
  const std::string& summary = lines[0];
  if (summary != kAsAsked && summary != "课程文件" + kPointsDown) {
    // The count must be all that stands before these words, and they must end the line.
    // "3门课程需要注意，见文末" gives "3", and the text must then also have the line 需要注意（3门课程）.
    const std::size_t courses = summary.find("门课程" + kPointsDown);
    const std::string count = summary.substr(0, courses);
    const bool counted =
        courses != std::string::npos && courses > 0 &&
        courses + std::string("门课程").size() + kPointsDown.size() == summary.size() &&
        count.find_first_not_of("0123456789") == std::string::npos;
    if (!counted || text.find("\n需要注意（" + count + "门课程）\n") == std::string::npos) {
      read.problem = "the text's summary is not its list's: " + summary;
      return read;
    }
  }
  // Each semester shown: its heading (第N学期 and its totals), the header row
  // of days, ten period rows and an empty line; what needs attention follows.
  while (k < lines.size() && read.problem.empty()) {
    Cursor heading(lines[k]);
    const int semester = semesterHeading(heading);
    if (semester < 0 || !heading.take("  ")) {
      // The first line that is no semester heading ends the grids without a problem; what follows
      // it is not read here.
      break;
    }
    if (!read.semesters.insert(semester).second || k + 12 > lines.size() ||
        !lines[k + 12].empty()) {
      read.problem = "semester " + std::to_string(semester + 1) + "'s grid is not whole";
      break;
    }
    const std::string& header = lines[k + 1];
    std::vector<int> columns;
    std::size_t at = 0;
    for (const char* day : kWeekdays) {
      // Each search starts where the previous day was found, so a day that stands before its
      // predecessor is not found and leaves `columns` short.
      at = header.find(day, at);
      if (at == std::string::npos) {
        break;
      }
      // The position is kept as a display column, not a byte offset: the header and the rows hold
      // different characters, and only their widths line up.
      columns.push_back(displayWidth(std::string_view(header).substr(0, at)));
    }
    if (columns.size() != kDays) {
      read.problem = "semester " + std::to_string(semester + 1) + "'s days are not headed in order";
      break;
    }
    for (int p = 0; p < kPeriods; ++p) {
      const std::string& row = lines[k + 2 + static_cast<std::size_t>(p)];
      // rfind with position 0 can match only at the start of the row, which makes it a test for a
      // prefix.
      if (row.rfind("第" + std::to_string(p + 1) + "节", 0) != 0) {
        read.problem = "semester " + std::to_string(semester + 1) + " has no row for period " +
                       std::to_string(p + 1);
        break;
      }
      for (int d = 0; d < kDays; ++d) {
        // A cell ends two columns before the next day begins, leaving out the gap between them;
        // the last day runs to the end of the line.
        const int to = d + 1 < kDays ? columns[static_cast<std::size_t>(d) + 1] - 2 : -1;
        // Set directly, not through put: a semester is read only once, as the insert above
        // ensures, and a free period is stored as an empty text.
        read.cells[gridCell(semester, d, p)] =
            textInColumns(row, columns[static_cast<std::size_t>(d)], to);
      }
    }
    // Thirteen lines make a semester: its heading, the row of days, ten periods and the empty
    // line. This number and the 12 above are fixed, so they must change along with kPeriods.
    k += 13;
  }
  return read;
}

}  // namespace termplan::view
