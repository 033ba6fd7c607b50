// Runs a catalogue the bytes choose through termplan-view's planning and each
// of its renderers, and holds each to what a user relies on:
// - the page is well formed (only the tags the renderer writes, properly
//   nested, no stray <, > or bare &), has 8 semester tables and names every
//   course that has periods or needs attention;
// - the CSV parses as RFC 4180, is UTF-8 throughout, has no field a
//   spreadsheet would take for a formula, and has every course;
// - every text line is UTF-8 with no control or bidirectional character,
//   fits the width in display columns, and the grid's columns line up;
//   what may not be shown, here and in the page and the CSV, is this
//   target's own table and its own reading of UTF-8, not the rule and the
//   decoding the renderers use;
// - the spreadsheet file is written whole: every cell the renderer writes is
//   taken, and the file reads back as a zip archive of whole XML members;
// - every format holds the plan's grid: the CSV's rows, the page's grid, its
//   lists by day and its lists by course, the workbook's semester sheets and
//   its sheet of blocks, each read back by this target's own reading of its
//   layout (fuzz/view_cells.h), name in each cell of a semester shown the
//   course the grid holds there and no course where the grid is free, and
//   show no semester but those shown; the text's grid shows each run of a
//   course's periods by its name, its id and "|" below, and "-" where free;
// - the workbook, saved as the viewer saves it (over an old one, to standard
//   output, under a file-size limit), is whole and of the grid; where it
//   cannot be (a folder that is not there, the catalogue's own path, a
//   folder's, the limit) it fails, told in one line, the old workbook and
//   the catalogue left as they were and no scratch file behind.
// Each check is first fed output broken on purpose, once, and must fail it.
//
// The bytes: see LLVMFuzzerTestOneInput.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "console_io/console_text.h"
#include "console_io/shown_text.h"
#include "fuzz/abort_on.h"
#include "fuzz/never_shown.h"
#include "fuzz/view_cells.h"
#include "termplan-view/attention.h"
#include "termplan-view/display_width.h"
#include "termplan-view/render_csv.h"
#include "termplan-view/render_html.h"
#include "termplan-view/render_text.h"
#include "termplan-view/render_xlsx.h"
#include "termplan-view/spreadsheet_file.h"
#include "termplan-view/view_arguments.h"
#include "termplan-view/viewed_plan.h"
#include "termplan-view/zip_check.h"
#include "termplan/tables/tables.h"
#include "tests/console_io/string_output.h"
#include "tests/termplan-view/workbook_members.h"

namespace termplan::view {

namespace {

namespace fs = std::filesystem;
using fuzz::CodePoints;
using fuzz::kNeverShown;
using fuzz::unsafeCharacterIn;

// `c` in UTF-8, for the checks' own broken output.
std::string utf8(char32_t c) {
  if (c < 0x80) {
    return std::string(1, static_cast<char>(c));
  }
  const std::size_t length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  const unsigned leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
  std::string bytes(length, '\0');
  for (std::size_t k = length - 1; k > 0; --k) {
    bytes[k] = static_cast<char>(0x80 | (c & 0x3F));
    c >>= 6;
  }
  bytes[0] = static_cast<char>(leads[length] | c);
  return bytes;
}

// "" when `text` is UTF-8 with nothing a person must not be shown, else why not.
std::string unsafeIn(std::string_view text, bool newlinesAllowed) {
  return unsafeCharacterIn(text, newlinesAllowed ? "\n\r" : "");
}

// --- the page ---

bool knownTag(const std::string& name) {
  static const std::set<std::string> kTags = {
      "html",    "head",  "title", "style", "body", "h1", "h2",     "section", "table",
      "caption", "thead", "tbody", "tr",    "th",   "td", "span",   "ul",      "li",
      "b",       "p",     "bdi",   "a",     "div",  "h3", "header", "nav",     "main"};
  return kTags.count(name) > 0;
}

// "" when `page` is well formed as the renderer writes it, else where not.
std::string pageProblem(const std::string& page) {
  std::vector<std::string> open;
  std::size_t at = 0;
  auto entityAt = [&page](std::size_t i) {
    static const std::string_view kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};
    return std::any_of(std::begin(kEntities), std::end(kEntities), [&page, i](std::string_view e) {
      return page.compare(i, e.size(), e) == 0;
    });
  };
  while (at < page.size()) {
    char c = page[at];
    if (c == '>') {
      return "a stray > at byte " + std::to_string(at);
    }
    if (c == '&' && !entityAt(at)) {
      return "a bare & at byte " + std::to_string(at);
    }
    if (c != '<') {
      ++at;
      continue;
    }
    std::size_t end = page.find('>', at);
    if (end == std::string::npos) {
      return "a tag not closed at byte " + std::to_string(at);
    }
    std::string tag = page.substr(at + 1, end - at - 1);
    if (tag.find('<') != std::string::npos) {
      return "a stray < at byte " + std::to_string(at);
    }
    at = end + 1;
    if (tag == "!DOCTYPE html" || tag.rfind("meta ", 0) == 0) {
      continue;
    }
    bool closing = !tag.empty() && tag[0] == '/';
    std::string name = tag.substr(closing ? 1 : 0, tag.find(' ') - (closing ? 1 : 0));
    if (!knownTag(name)) {
      return "an unknown tag <" + tag + ">";
    }
    if (closing) {
      if (open.empty() || open.back() != name) {
        return "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">");
      }
      open.pop_back();
      continue;
    }
    // An attribute value holds no quote, nor anything unescaped.
    std::size_t quotes = 0;
    for (std::size_t i = 0; i < tag.size(); ++i) {
      quotes += tag[i] == '"' ? 1u : 0u;
      if (tag[i] == '&' && !entityAt(at - tag.size() - 1 + i)) {
        return "a bare & in <" + name + ">";
      }
    }
    if (quotes % 2 != 0) {
      return "an attribute value not closed in <" + name + ">";
    }
    open.push_back(name);
    if (name == "style") {
      std::size_t close = page.find("</style>", at);
      if (close == std::string::npos) {
        return "<style> not closed";
      }
      at = close;
    }
  }
  return open.empty() ? "" : "<" + open.back() + "> not closed";
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Whether semester `semester` is one the plan shows, by its onlySemester.
bool shownSemester(const ViewedPlan& plan, int semester) {
  return plan.onlySemester < 0 || plan.onlySemester == semester;
}

// Whether course `i` holds a cell of a semester shown, by the grid.
bool inSemesterShown(const ViewedPlan& plan, int i) {
  const Grid& grid = plan.schedule.courseTable;
  for (int s = 0; s < kSemesters; ++s) {
    for (int d = 0; d < kDays; ++d) {
      for (int p = 0; p < kPeriods; ++p) {
        if (grid[s][d][p] == i && shownSemester(plan, s)) {
          return true;
        }
      }
    }
  }
  return false;
}

// Whether course `i` shows in the grid or the needs-attention list.
bool shownInPage(const ViewedPlan& plan, int i) {
  const CoursePlacement& course = plan.record.courses[i];
  if (plan.onlySemester >= 0) {
    return inSemesterShown(plan, i) || course.status != PlacementStatus::kPlacedAsAsked;
  }
  return course.cellsBegin != course.cellsEnd || course.status != PlacementStatus::kPlacedAsAsked;
}

std::string checkPage(const ViewedPlan& plan, const std::string& page) {
  std::string problem = pageProblem(page);
  if (problem.empty()) {
    problem = unsafeIn(page, true);
  }
  const std::size_t tables = plan.onlySemester < 0 ? kSemesters : 1;
  if (problem.empty() && occurrences(page, "<table class=\"grid\">") != tables) {
    problem = "not " + std::to_string(tables) + " semester tables";
  }
  // Every text the page isolates, gathered once: a search of the page for
  // each course would take courses times the page.
  std::set<std::string_view> isolated;
  for (std::size_t at = page.find("<bdi>"); at != std::string::npos;
       at = page.find("<bdi>", at + 1)) {
    const std::size_t end = page.find("</bdi>", at);
    if (end == std::string::npos) {
      break;
    }
    isolated.insert(std::string_view(page).substr(at + 5, end - at - 5));
  }
  for (int i = 0; i < plan.catalogue.courseNum && problem.empty(); ++i) {
    if (shownInPage(plan, i) &&
        isolated.count(escapedHtml(printable(plan.catalogue.courses[i].id))) == 0) {
      problem = "course " + std::to_string(i) + " is not named in the page";
    }
  }
  return problem.empty() ? "" : "html: " + problem;
}

// --- the spreadsheet ---

// The rows of `csv` as RFC 4180 reads them; "" in `problem` when it does.
std::vector<std::vector<std::string>> parsedCsv(const std::string& csv, std::string& problem) {
  std::vector<std::vector<std::string>> rows;
  const std::string mark(console_io::kUtf8ByteOrderMark);
  if (csv.compare(0, mark.size(), mark) != 0) {
    problem = "no byte-order mark";
    return rows;
  }
  std::size_t at = mark.size();
  std::vector<std::string> row;
  std::string field;
  while (at < csv.size()) {
    if (csv[at] == '"') {
      for (++at;; ++at) {
        if (at == csv.size()) {
          problem = "a quoted field not closed";
          return rows;
        }
        if (csv[at] == '"') {
          if (at + 1 < csv.size() && csv[at + 1] == '"') {
            field += '"';
            ++at;
            continue;
          }
          ++at;
          break;
        }
        field += csv[at];
      }
    } else {
      while (at < csv.size() && csv[at] != ',' && csv[at] != '\r' && csv[at] != '\n') {
        if (csv[at] == '"') {
          problem = "a quote inside an unquoted field";
          return rows;
        }
        field += csv[at++];
      }
    }
    if (at < csv.size() && csv[at] == ',') {
      row.push_back(field);
      field.clear();
      ++at;
    } else if (csv.compare(at, 2, "\r\n") == 0) {
      row.push_back(field);
      field.clear();
      rows.push_back(row);
      row.clear();
      at += 2;
    } else {
      problem = "a row that does not end in CRLF at byte " + std::to_string(at);
      return rows;
    }
  }
  if (!row.empty() || !field.empty()) {
    problem = "a last row without its CRLF";
  }
  return rows;
}

// A catalogue text as the CSV holds it: shown by the rule, a formula defused.
std::string csvShown(std::string_view text) {
  std::string shown = printable(text);
  if (!shown.empty() && std::string_view("=+-@").find(shown[0]) != std::string_view::npos) {
    shown.insert(0, 1, '\'');
  }
  return shown;
}

// The CSV holds a row for every course, but where one semester is shown: then
// for the courses with a block in it (`listed`, when not null, says which).
std::string checkCsv(const Catalogue& catalogue, const std::string& csv,
                     const std::vector<bool>* listed = nullptr) {
  std::string problem = unsafeIn(csv, true);
  std::vector<std::vector<std::string>> rows;
  if (problem.empty()) {
    rows = parsedCsv(csv, problem);
  }
  std::multiset<std::string> ids;
  for (std::size_t r = 0; r < rows.size() && problem.empty(); ++r) {
    if (rows[r].size() != 10) {
      problem = "row " + std::to_string(r) + " has " + std::to_string(rows[r].size()) + " fields";
      break;
    }
    for (const std::string& field : rows[r]) {
      if (!field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos) {
        problem = "a field a spreadsheet takes for a formula: " + field;
      }
    }
    if (r > 0) {
      ids.insert(rows[r][4]);
    }
  }
  for (int i = 0; i < catalogue.courseNum && problem.empty(); ++i) {
    if (listed != nullptr && !(*listed)[static_cast<std::size_t>(i)]) {
      continue;
    }
    // The id as it reads back: shown by the rule, a formula defused.
    if (ids.count(csvShown(catalogue.courses[i].id)) == 0) {
      problem = "course " + std::to_string(i) + " is not in the file";
    }
  }
  return problem.empty() ? "" : "csv: " + problem;
}

// --- the text ---

// The display column where each of the five days starts in the grid's
// header row ("       周一  周二 …"), or an empty list when it is not one.
std::vector<int> dayColumns(const std::string& header) {
  std::vector<int> columns;
  for (const char* day : kDayNames) {
    std::size_t at = header.find(day);
    if (at == std::string::npos) {
      return {};
    }
    columns.push_back(displayWidth(header.substr(0, at)));
  }
  return columns;
}

// Whether the cell of a period row that starts at display column `column`
// starts there: the characters before it take exactly that many columns, the
// last two of them spaces. A row trimmed before it passes.
bool cellStartsAt(const std::string& line, int column) {
  int used = 0;
  std::size_t at = 0;
  while (at < line.size() && used < column) {
    console_io::TextCharacter c = console_io::characterAt(line, at);
    used += displayWidth(line.substr(at, c.length));
    at += c.length;
  }
  if (at == line.size() && used <= column) {
    return true;
  }
  return used == column && at >= 2 && line.compare(at - 2, 2, "  ") == 0;
}

std::string checkText(const std::string& text, int width) {
  std::istringstream lines(text);
  std::vector<int> days;
  int line = 0;
  for (std::string each; std::getline(lines, each); ++line) {
    std::string where = "text line " + std::to_string(line + 1) + ": ";
    std::string problem = unsafeIn(each, false);
    if (!problem.empty()) {
      return where + problem;
    }
    if (displayWidth(each) > width) {
      return where + std::to_string(displayWidth(each)) + " columns, over " + std::to_string(width);
    }
    // A semester's grid: its header row, then ten period rows, then a blank line.
    if (each.empty()) {
      days.clear();
    } else if (each.rfind("      ", 0) == 0 && each.find("周一") != std::string::npos) {
      days = dayColumns(each);
    } else if (!days.empty()) {
      // A period row: each day's cell starts where the header's day does, after two spaces.
      for (int column : days) {
        if (!cellStartsAt(each, column)) {
          return where + "a cell not in its day's column";
        }
      }
    }
  }
  return "";
}

// --- the grid, as every format shows it ---

// Where `read`, a format's grid read back, parts from the plan's grid, or "":
// in each semester shown every cell names, as `holds(text, course)` says, the
// course the grid holds there, and shows none where the grid is free; a
// semester not shown shows nothing; and the semesters shown are those the
// plan shows (where the format heads each one: `headed`).
template <typename Holds>
std::string gridProblem(const std::string& format, const ReadGrid& read, const ViewedPlan& plan,
                        Holds holds, bool headed = true) {
  if (!read.problem.empty()) {
    return format + ": " + read.problem;
  }
  const Grid& grid = plan.schedule.courseTable;
  for (int s = 0; s < kSemesters; ++s) {
    if (headed && read.semesters.count(s) != (shownSemester(plan, s) ? 1u : 0u)) {
      return format + ": semester " + std::to_string(s + 1) +
             (shownSemester(plan, s) ? " is not shown" : " is shown");
    }
    for (int d = 0; d < kDays; ++d) {
      for (int p = 0; p < kPeriods; ++p) {
        const int course = shownSemester(plan, s) ? grid[s][d][p] : kFreeCell;
        const std::string& text = read.cells[gridCell(s, d, p)];
        if (course == kFreeCell ? !text.empty() : !holds(text, course)) {
          return format + ": semester " + std::to_string(s + 1) + " " + kWeekdays[d] + " period " +
                 std::to_string(p + 1) + " shows \"" + text.substr(0, 60) + "\" where the grid " +
                 (course == kFreeCell ? "holds no course"
                                      : "holds course " + std::to_string(course));
        }
      }
    }
  }
  return "";
}

// The text's width in UTF-16 units, as a spreadsheet cell counts it.
std::size_t utf16Units(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    units += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

// Whether a workbook cell reading `read` holds `expected`: whole, or, where
// that is longer than a cell holds (32,767 UTF-16 units), its start ended in "…".
bool cellHolds(const std::string& read, const std::string& expected) {
  const std::string kCut = "…";
  if (read == expected) {
    return true;
  }
  return utf16Units(expected) > 32767 && read.size() > kCut.size() &&
         read.compare(read.size() - kCut.size(), kCut.size(), kCut) == 0 &&
         utf16Units(read) <= 32767 &&
         expected.compare(0, read.size() - kCut.size(), read, 0, read.size() - kCut.size()) == 0;
}

// Course `course`'s id and name as a format that gives them apart shows them.
std::string idAndName(const ViewedPlan& plan, int course, std::string (*shown)(std::string_view)) {
  const Course& named = plan.catalogue.courses[course];
  return shown(named.id) + kIdAndName + shown(named.name);
}

std::string printableText(std::string_view text) {
  return printable(text);
}

// The CSV's rows of blocks against the grid. The file heads no semester:
// every row is a block, a course with none, or a line the count left out.
std::string csvGridProblem(const ViewedPlan& plan,
                           const std::vector<std::vector<std::string>>& rows) {
  return gridProblem(
      "csv", csvCells(rows), plan,
      [&plan](const std::string& text, int course) {
        return text == idAndName(plan, course, csvShown);
      },
      false);
}

// The page's grid, its lists by day and its lists by course, against the grid.
std::string pageGridProblem(const ViewedPlan& plan, const std::string& page) {
  auto holds = [&plan](const std::string& text, int course) {
    return text == idAndName(plan, course, printableText);
  };
  std::string problem = gridProblem("html grid", pageGridCells(page), plan, holds);
  if (problem.empty()) {
    problem = gridProblem("html lists by day", pageDayCells(page), plan, holds);
  }
  if (problem.empty()) {
    problem = gridProblem("html course lists", pageCourseCells(page), plan, holds);
  }
  return problem;
}

// The workbook's semester sheets and its sheet of blocks, read back from its
// members, against the grid.
std::string workbookGridProblem(const ViewedPlan& plan,
                                const std::map<std::string, std::string>& members) {
  if (members.empty()) {
    return "xlsx: the workbook does not read back as a zip archive";
  }
  std::string problem =
      gridProblem("xlsx semester sheets", workbookSemesterCells(members), plan,
                  [&plan](const std::string& text, int course) {
                    const Course& named = plan.catalogue.courses[course];
                    return cellHolds(text, printable(named.name) + "\n" + printable(named.id));
                  });
  if (problem.empty()) {
    problem = gridProblem(
        "xlsx 课程块", workbookBlockCells(members), plan,
        [&plan](const std::string& text, int course) {
          const Course& named = plan.catalogue.courses[course];
          const std::size_t apart = text.find(kIdAndName);
          return apart != std::string::npos &&
                 cellHolds(text.substr(0, apart), printable(named.id)) &&
                 cellHolds(text.substr(apart + 1), printable(named.name));
        },
        false);
  }
  return problem;
}

// Whether `shown` is printable(`full`) cut as the text's grid cuts what does
// not fit its column: whole; or a start of it, "~" and an end of it; or a
// start, "~", a part from further on, "~" and an end; "~" standing each time
// for what is left out, and the start, the part or the end maybe empty.
bool cutFromTheMiddle(const std::string& shown, std::string_view full) {
  const std::string whole = printable(full);
  if (shown == whole) {
    return true;
  }
  const auto isStart = [&whole](std::string_view head) {
    return head.size() <= whole.size() && whole.compare(0, head.size(), head) == 0;
  };
  const auto isEnd = [&whole](std::string_view tail) {
    return tail.size() <= whole.size() &&
           whole.compare(whole.size() - tail.size(), tail.size(), tail) == 0;
  };
  const std::string_view text = shown;
  for (std::size_t mark = text.find('~'); mark != std::string_view::npos;
       mark = text.find('~', mark + 1)) {
    const std::string_view head = text.substr(0, mark);
    if (!isStart(head)) {
      continue;
    }
    const std::string_view rest = text.substr(mark + 1);
    if (head.size() + rest.size() < whole.size() && isEnd(rest)) {
      return true;
    }
    for (std::size_t second = rest.find('~'); second != std::string_view::npos;
         second = rest.find('~', second + 1)) {
      const std::string_view part = rest.substr(0, second);
      const std::string_view tail = rest.substr(second + 1);
      if (!isEnd(tail) || head.size() + part.size() + tail.size() + 2 > whole.size()) {
        continue;
      }
      // The part's first place past the start, something left out between.
      const std::size_t at = whole.find(part, head.size() + 1);
      if (at != std::string::npos && at + part.size() < whole.size() - tail.size()) {
        return true;
      }
    }
  }
  return false;
}

// The text's grids against the plan's: a free cell shows "-"; a run of one
// course's periods on a day shows its name (cut from the middle where it
// does not fit) in its first period, its id in its second and "|" below; a
// run of one period shows its name, its name and its id after a space, or
// its id.
std::string textGridProblem(const ViewedPlan& plan, const std::string& text) {
  ReadGrid read = textCells(text);
  if (!read.problem.empty()) {
    return "text grid: " + read.problem;
  }
  const Grid& grid = plan.schedule.courseTable;
  for (int s = 0; s < kSemesters; ++s) {
    if (read.semesters.count(s) != (shownSemester(plan, s) ? 1u : 0u)) {
      return "text grid: semester " + std::to_string(s + 1) +
             (shownSemester(plan, s) ? " is not shown" : " is shown");
    }
    for (int d = 0; d < kDays && shownSemester(plan, s); ++d) {
      for (int p = 0; p < kPeriods;) {
        const int course = grid[s][d][p];
        int last = p;
        while (last + 1 < kPeriods && grid[s][d][last + 1] == course) {
          ++last;
        }
        for (int q = p; q <= last; ++q) {
          const std::string& cell = read.cells[gridCell(s, d, q)];
          bool right = false;
          if (course == kFreeCell) {
            right = cell == "-";
          } else if (last > p) {
            const Course& named = plan.catalogue.courses[course];
            right = q == p       ? cutFromTheMiddle(cell, named.name)
                    : q == p + 1 ? cutFromTheMiddle(cell, named.id)
                                 : cell == "|";
          } else {
            const Course& named = plan.catalogue.courses[course];
            const std::string id = " " + printable(named.id);
            right = cutFromTheMiddle(cell, named.name) || cutFromTheMiddle(cell, named.id) ||
                    (cell.size() > id.size() &&
                     cell.compare(cell.size() - id.size(), id.size(), id) == 0 &&
                     cutFromTheMiddle(cell.substr(0, cell.size() - id.size()), named.name));
          }
          if (!right) {
            return "text grid: semester " + std::to_string(s + 1) + " " + kWeekdays[d] +
                   " period " + std::to_string(q + 1) + " shows \"" + cell.substr(0, 60) +
                   "\" where the grid " +
                   (course == kFreeCell ? "holds no course"
                                        : "holds course " + std::to_string(course));
          }
        }
        p = last + 1;
      }
    }
  }
  return "";
}

// Each check must fail on output broken the way it looks for.
void checksCanFail() {
  static bool checked = false;
  if (checked) {
    return;
  }
  checked = true;
  abortOn(pageProblem("<p>a <b>bold</p></b>").empty() ? "the page check passed misnested tags"
                                                      : "");
  abortOn(pageProblem("<p>1 < 2</p>").empty() ? "the page check passed a stray <" : "");
  abortOn(pageProblem("<p>Tom & Jerry</p>").empty() ? "the page check passed a bare &" : "");
  abortOn(pageProblem("<script>x</script>").empty() ? "the page check passed <script>" : "");
  std::string problem;
  parsedCsv(std::string(console_io::kUtf8ByteOrderMark) + "a\"b\r\n", problem);
  abortOn(problem.empty() ? "the CSV check passed a quote in an unquoted field" : "");
  abortOn(checkCsv(Catalogue(),
                   std::string(console_io::kUtf8ByteOrderMark) + "1,2,3,4,=1+1,x,y,1,1,\r\n")
                  .empty()
              ? "the CSV check passed a formula"
              : "");
  abortOn(checkCsv(Catalogue(), "\xFF").empty() ? "the CSV check passed bytes that are not UTF-8"
                                                : "");
  abortOn(checkText(std::string(40, 'x') + "\n", 36).empty() ? "the text check passed a long line"
                                                             : "");
  abortOn(checkText("a\x1b[2J\n", 36).empty() ? "the text check passed ESC" : "");
  // Every range at both ends, where no line end is allowed (the text) and where one is (the
  // page and the CSV, which share the CSV's check).
  const std::string soundRow = std::string(console_io::kUtf8ByteOrderMark) + "1,2,3,4,x";
  abortOn(checkCsv(Catalogue(), soundRow + ",y,z,1,1,\r\n").empty()
              ? ""
              : "the CSV check failed a sound row");
  for (CodePoints range : kNeverShown) {
    for (char32_t c : {range.first, range.last}) {
      std::ostringstream named;
      named << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
      abortOn(checkText("a" + utf8(c) + "b\n", 36).empty()
                  ? "the text check passed " + named.str() + ", which is never shown"
                  : "");
      abortOn(checkCsv(Catalogue(), soundRow + utf8(c) + ",y,z,1,1,\r\n").empty()
                  ? "the CSV check passed " + named.str() + ", which is never shown"
                  : "");
    }
  }
  // A surrogate, an overlong slash, a code point past U+10FFFF and a character cut short.
  for (const char* notUtf8 : {"\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80", "\xE6\x95"}) {
    abortOn(checkText(std::string("a") + notUtf8 + "\n", 36).empty()
                ? "the text check passed bytes that are not UTF-8"
                : "");
  }
  abortOn(checkText("       周一  周二  周三  周四  周五\n第1节 数学X\n", 36).empty()
              ? "the text check passed a misaligned cell"
              : "");
  // renderXlsx reads its file back with zipProblem before it says ok.
  abortOn(zipProblem("/dev/null").empty() ? "the spreadsheet check passed an empty file" : "");
}

// `text` with its first `from` replaced by `to`; the same text when it has none.
std::string replacedOnce(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  if (at != std::string::npos) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// What a self-check says of a check that passed `from` broken as `to`.
std::string passedAs(const char* check, const std::string& from, const std::string& to) {
  std::string told = check;
  told += " passed ";
  told += from;
  told += " as ";
  told += to;
  return told;
}

// Each grid check must fail on a format that shows a course in the wrong
// cell: a plan of three courses on Monday, each format rendered, broken once.
void gridChecksCanFail(const std::string& cataloguePath, const std::string& workbookPath) {
  static bool checked = false;
  if (checked) {
    return;
  }
  checked = true;
  std::ofstream(cataloguePath, std::ios::binary | std::ios::trunc)
      << "3\nA 甲 3 0\nB 乙 2 0\nC 丙 1 0\n";
  ViewedPlan plan;
  std::ostringstream warnings;
  abortOn(planCatalogue(cataloguePath, warnings, plan).ok() ? "" : "the checks' catalogue");
  StringOutput csv;
  renderCsv(plan, csv.buffer());
  std::string problem;
  abortOn(csvGridProblem(plan, parsedCsv(csv.str(), problem)));
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{",3,5,A,", ",4,6,A,"},
        {",甲,", ",乙,"},
        {"1,周一,6,6,C,丙,按要求排入,1,1", "1,周二,6,6,C,丙,按要求排入,2,1"},
        {",周一,1,2,B,", ",周一,2,3,B,"}}) {
    abortOn(csvGridProblem(plan, parsedCsv(replacedOnce(csv.str(), from, to), problem)).empty()
                ? passedAs("the CSV's grid check", from, to)
                : "");
  }
  StringOutput page;
  renderHtml(plan, page.buffer());
  abortOn(pageGridProblem(plan, page.str()));
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"rowspan=\"3\"", "rowspan=\"2\""},
        {"第3–5节", "第4–6节"},
        {"周一第3–5节", "周二第3–5节"},
        {"<bdi>甲</bdi>", "<bdi>乙</bdi>"}}) {
    abortOn(pageGridProblem(plan, replacedOnce(page.str(), from, to)).empty()
                ? passedAs("the page's grid check", from, to)
                : "");
  }
  StringOutput text;
  renderText(plan, 60, text.buffer());
  abortOn(textGridProblem(plan, text.str()));
  abortOn(textGridProblem(plan, replacedOnce(text.str(), "甲", "乙")).empty()
              ? "the text's grid check passed a name in the wrong cell"
              : "");
  abortOn(textGridProblem(plan, replacedOnce(text.str(), "丙 C", "-")).empty()
              ? "the text's grid check passed a course shown free"
              : "");
  console_io::Status made = renderXlsx(plan, {workbookPath, workbookPath, ""});
  abortOn(made.ok() ? "" : made.message());
  std::map<std::string, std::string> members = workbookMembers(workbookPath);
  abortOn(workbookGridProblem(plan, members));
  for (const auto& [member, from, to] :
       {std::tuple<std::string, std::string, std::string>{
            "xl/worksheets/sheet1.xml", "<mergeCell ref=\"B4:B6\"/>", "<mergeCell ref=\"B4:B5\"/>"},
        {"xl/worksheets/sheet1.xml", "<c r=\"B7\"", "<c r=\"C7\""},
        {"xl/worksheets/sheet10.xml", "<v>3</v>", "<v>4</v>"}}) {
    std::map<std::string, std::string> broken = members;
    broken[member] = replacedOnce(broken[member], from, to);
    abortOn(workbookGridProblem(plan, broken).empty()
                ? passedAs("the workbook's grid check", from, to)
                : "");
  }
  fs::remove(workbookPath);
}

// The folder every run works in, one for the fuzzing run, made once and
// removed at exit: the catalogue, the workbooks, and the scratch files of the
// saves (TMPDIR points here).
fs::path scratch;

void removeScratchFolder() {
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
}

void enterScratchFolder() {
  if (!scratch.empty()) {
    return;
  }
  // A file-size limit makes a write fail, as it does in termplan-view.
  std::signal(SIGXFSZ, SIG_IGN);
  fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const std::string kPrefix = "fuzz-termplan-view-";
  // A crash skips the removal at exit: the folders of runs that are gone go here.
  for (const auto& entry : fs::directory_iterator(base)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(kPrefix, 0) == 0) {
      auto owner = static_cast<pid_t>(std::atol(name.c_str() + kPrefix.size()));
      if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) {
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
      }
    }
  }
  scratch = base / (kPrefix + std::to_string(getpid()));
  fs::create_directories(scratch);
  ::setenv("TMPDIR", scratch.c_str(), 1);
  std::atexit(removeScratchFolder);
}

std::string inScratch(const char* name) {
  return (scratch / name).string();
}

std::string fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// What a save may leave in the scratch folder beside the catalogue: the
// workbook it was asked for, and the old one there before.
std::string leftBehind() {
  for (const auto& entry : fs::directory_iterator(scratch)) {
    const std::string name = entry.path().filename().string();
    if (name != "catalogue.txt" && name != "out.xlsx" && name != "workbook.xlsx") {
      return "a file was left behind: " + name;
    }
  }
  return "";
}

// Sets the soft file-size limit to `bytes` for as long as it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limited = before_;
    if (before_.rlim_max == RLIM_INFINITY || bytes <= before_.rlim_max) {
      limited.rlim_cur = bytes;
    }
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
};

// An old workbook's bytes, to be replaced whole or left as they are.
const char kOldWorkbook[] = "last term's workbook\n";

// How the workbook is made, by bits 4-6 of the second byte.
enum class WorkbookRun {
  kRendered,       // renderXlsx to a file, which must be whole
  kSaved,          // writeSpreadsheet over an old workbook, which must succeed
  kToOutput,       // writeSpreadsheet to standard output, which must succeed
  kSizeLimited,    // writeSpreadsheet over an old workbook under a file-size limit
  kNoFolder,       // renderXlsx into a folder that is not there, which must fail
  kMissingFolder,  // writeSpreadsheet into a folder that is not there, which must fail
  kOverCatalogue,  // writeSpreadsheet to the catalogue's own path, which must be refused
  kOverFolder,     // writeSpreadsheet to a folder's path, which must fail
};

// Runs writeSpreadsheet to `output` ("" for standard output, kept in
// `standardOutput`); its exit status, and what it told on standard error in `told`.
int savedSpreadsheet(const ViewedPlan& plan, const std::string& output, std::string& told,
                     std::string& standardOutput) {
  ViewOptions options;
  options.format = ViewFormat::kXlsx;
  options.output = output;
  options.catalogue = inScratch("catalogue.txt");
  std::ostringstream err;
  std::streambuf* before = std::cerr.rdbuf(err.rdbuf());
  StringOutput out;
  const int status = writeSpreadsheet(plan, options, out.buffer());
  std::cerr.rdbuf(before);
  told = err.str();
  standardOutput = out.str();
  return status;
}

// "" when a save that failed told it in one line and left no workbook of its
// own; else what is wrong.
std::string failedWhole(int status, const std::string& told) {
  if (status != 1) {
    return "xlsx: a save that could not be made ended with " + std::to_string(status);
  }
  if (told.rfind("termplan-view: ", 0) != 0 || told.find('\n') != told.size() - 1) {
    return "xlsx: a failed save was not told in one line: " + told;
  }
  return leftBehind();
}

// Makes the workbook of `plan` as `run` says and holds it to what that run
// must give: whole and of the plan's grid, or a failure told and nothing
// left behind.
void checkWorkbook(const ViewedPlan& plan, WorkbookRun run, bool higherLimit) {
  const std::string workbook = inScratch("workbook.xlsx");
  const std::string out = inScratch("out.xlsx");
  fs::remove(workbook);
  std::ofstream(out, std::ios::binary | std::ios::trunc) << kOldWorkbook;
  std::string told;
  std::string standardOutput;
  switch (run) {
    case WorkbookRun::kRendered: {
      console_io::Status made = renderXlsx(plan, {workbook, "workbook.xlsx", scratch.string()});
      abortOn(made.ok() ? "" : made.message());
      abortOn(workbookGridProblem(plan, workbookMembers(workbook)));
      break;
    }
    case WorkbookRun::kSaved:
      abortOn(savedSpreadsheet(plan, out, told, standardOutput) == 0 && told.empty()
                  ? ""
                  : "xlsx: the save failed: " + told);
      abortOn(workbookGridProblem(plan, workbookMembers(out)));
      break;
    case WorkbookRun::kToOutput:
      abortOn(savedSpreadsheet(plan, "", told, standardOutput) == 0 && told.empty()
                  ? ""
                  : "xlsx: the copy to standard output failed: " + told);
      std::ofstream(workbook, std::ios::binary | std::ios::trunc) << standardOutput;
      abortOn(workbookGridProblem(plan, workbookMembers(workbook)));
      break;
    case WorkbookRun::kSizeLimited: {
      int status;
      {
        FileSizeLimit limit(higherLimit ? 20480 : 4096);
        status = savedSpreadsheet(plan, out, told, standardOutput);
      }
      if (status == 0) {
        abortOn(told.empty() ? "" : "xlsx: a save that was made told: " + told);
        abortOn(workbookGridProblem(plan, workbookMembers(out)));
      } else {
        abortOn(failedWhole(status, told));
        abortOn(fileBytes(out) != kOldWorkbook ? "xlsx: a failed save changed the old workbook"
                                               : "");
      }
      break;
    }
    case WorkbookRun::kNoFolder: {
      // The library's scratch folder missing too, which it gets by without.
      console_io::Status made = renderXlsx(
          plan, {inScratch("no/such/workbook.xlsx"), "workbook.xlsx", inScratch("no-such-folder")});
      abortOn(made.ok() ? "xlsx: a workbook was made in a folder that is not there" : "");
      abortOn(made.message().rfind("cannot write workbook.xlsx", 0) == 0
                  ? ""
                  : "xlsx: a workbook not made was told as " + made.message());
      abortOn(fs::exists(inScratch("no-such-folder")) || fs::exists(inScratch("no"))
                  ? "xlsx: a folder was made"
                  : "");
      break;
    }
    case WorkbookRun::kMissingFolder:
      abortOn(failedWhole(
          savedSpreadsheet(plan, inScratch("no/such/out.xlsx"), told, standardOutput), told));
      break;
    case WorkbookRun::kOverCatalogue: {
      const std::string catalogue = fileBytes(inScratch("catalogue.txt"));
      abortOn(failedWhole(savedSpreadsheet(plan, inScratch("catalogue.txt"), told, standardOutput),
                          told));
      abortOn(fileBytes(inScratch("catalogue.txt")) != catalogue
                  ? "xlsx: the catalogue was written over"
                  : "");
      break;
    }
    case WorkbookRun::kOverFolder:
      abortOn(failedWhole(savedSpreadsheet(plan, scratch.string(), told, standardOutput), told));
      break;
  }
  if (run != WorkbookRun::kSaved && run != WorkbookRun::kSizeLimited) {
    abortOn(fileBytes(out) != kOldWorkbook ? "xlsx: a workbook not asked for there changed" : "");
  }
  abortOn(leftBehind());
}

}  // namespace

// The bytes: the first chooses the text width (kMinimumTextWidth up); the
// second the semester shown (bits 0-3: 1 to 8 show that one alone, any other
// every one) and how the workbook is made (bits 4-6, a WorkbookRun; bit 7 the
// higher of two file-size limits); the rest is the catalogue.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checksCanFail();
  if (size < 2) {
    return 0;
  }
  enterScratchFolder();
  gridChecksCanFail(inScratch("catalogue.txt"), inScratch("workbook.xlsx"));
  int width = kMinimumTextWidth + data[0] % 165;
  const int semester = data[1] & 0x0F;
  const auto run = static_cast<WorkbookRun>(data[1] >> 4 & 7);
  const std::string cataloguePath = inScratch("catalogue.txt");
  {
    std::ofstream file(cataloguePath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
  }
  ViewedPlan plan;
  std::ostringstream warnings;
  abortOn(planCatalogue(cataloguePath, warnings, plan).ok() ? "" : "the catalogue did not load");
  plan.onlySemester = semester >= 1 && semester <= kSemesters ? semester - 1 : -1;
  StringOutput page;
  renderHtml(plan, page.buffer());
  abortOn(checkPage(plan, page.str()));
  abortOn(pageGridProblem(plan, page.str()));
  StringOutput csv;
  renderCsv(plan, csv.buffer());
  std::vector<bool> listed(static_cast<std::size_t>(plan.catalogue.courseNum), true);
  if (plan.onlySemester >= 0) {
    for (int i = 0; i < plan.catalogue.courseNum; ++i) {
      listed[static_cast<std::size_t>(i)] = inSemesterShown(plan, i);
    }
  }
  abortOn(checkCsv(plan.catalogue, csv.str(), &listed));
  std::string csvProblem;
  abortOn(csvGridProblem(plan, parsedCsv(csv.str(), csvProblem)));
  StringOutput text;
  renderText(plan, width, text.buffer());
  abortOn(checkText(text.str(), width));
  abortOn(textGridProblem(plan, text.str()));
  checkWorkbook(plan, run, (data[1] & 0x80) != 0);
  return 0;
}

}  // namespace termplan::view
