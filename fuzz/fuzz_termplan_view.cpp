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
//   taken, and the file reads back as a zip archive of whole XML members.
// Each check is first fed output broken on purpose, once, and must fail it.
//
// The bytes: the first chooses the text width (kMinimumTextWidth up), the
// rest is the catalogue.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console_io/console_text.h"
#include "console_io/shown_text.h"
#include "fuzz/abort_on.h"
#include "termplan-view/attention.h"
#include "termplan-view/display_width.h"
#include "termplan-view/render_csv.h"
#include "termplan-view/render_html.h"
#include "termplan-view/render_text.h"
#include "termplan-view/render_xlsx.h"
#include "termplan-view/viewed_plan.h"
#include "termplan-view/zip_check.h"
#include "termplan/tables/tables.h"
#include "tests/console_io/string_output.h"

namespace termplan::view {

namespace {

// What no output may hold, written out here apart from the rule the renderers
// follow (console_io::unsafeToShow), so that a fault in the rule cannot pass
// its own check: the C0 controls, DEL and the C1 controls, the line and
// paragraph separators, the bidirectional embeddings, overrides and isolates,
// and the noncharacters (U+FDD0–U+FDEF and the last two of every plane).
struct CodePoints {
  char32_t first;
  char32_t last;
};
constexpr CodePoints kNeverShown[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x2028, 0x2029},     {0x202A, 0x202E},
    {0x2066, 0x2069},   {0xFDD0, 0xFDEF},   {0xFFFE, 0xFFFF},     {0x1FFFE, 0x1FFFF},
    {0x2FFFE, 0x2FFFF}, {0x3FFFE, 0x3FFFF}, {0x4FFFE, 0x4FFFF},   {0x5FFFE, 0x5FFFF},
    {0x6FFFE, 0x6FFFF}, {0x7FFFE, 0x7FFFF}, {0x8FFFE, 0x8FFFF},   {0x9FFFE, 0x9FFFF},
    {0xAFFFE, 0xAFFFF}, {0xBFFFE, 0xBFFFF}, {0xCFFFE, 0xCFFFF},   {0xDFFFE, 0xDFFFF},
    {0xEFFFE, 0xEFFFF}, {0xFFFFE, 0xFFFFF}, {0x10FFFE, 0x10FFFF},
};

bool neverShown(char32_t c) {
  return std::any_of(std::begin(kNeverShown), std::end(kNeverShown),
                     [c](CodePoints range) { return c >= range.first && c <= range.last; });
}

// The length of the well-formed UTF-8 character at `at`, its code point in
// `c`; 0 for bytes that start none: a stray or missing continuation byte, an
// overlong form, a surrogate or a code point past U+10FFFF. Written out here
// for the same reason as kNeverShown.
std::size_t utf8At(std::string_view text, std::size_t at, char32_t& c) {
  auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  if (lead >= 0xC0 && lead < 0xE0) {
    length = 2;
    least = 0x80;
    c = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
    least = 0x800;
    c = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
    least = 0x10000;
    c = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() - at < length) {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (byte(at + k) < 0x80 || byte(at + k) > 0xBF) {
      return 0;
    }
    c = c << 6 | (byte(at + k) & 0x3Fu);
  }
  if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    return 0;
  }
  return length;
}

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
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const std::size_t length = utf8At(text, at, c);
    if (length == 0) {
      return "a byte that is not UTF-8 at byte " + std::to_string(at);
    }
    const bool lineEnd = newlinesAllowed && (c == '\n' || c == '\r');
    if (neverShown(c) && !lineEnd) {
      return "an unsafe character at byte " + std::to_string(at);
    }
    at += length;
  }
  return "";
}

// --- the page ---

bool knownTag(const std::string& name) {
  static const std::set<std::string> kTags = {
      "html",  "head",    "title", "style", "body", "h1", "h2",  "section",
      "table", "caption", "thead", "tbody", "tr",   "th", "td",  "span",
      "ul",    "li",      "b",     "p",     "bdi",  "a",  "div", "h3"};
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

// Whether course `i` shows in the grid or the needs-attention list.
bool shownInPage(const ViewedPlan& plan, int i) {
  const CoursePlacement& course = plan.record.courses[i];
  return course.cellsBegin != course.cellsEnd || course.status != PlacementStatus::kPlacedAsAsked;
}

std::string checkPage(const ViewedPlan& plan, const std::string& page) {
  std::string problem = pageProblem(page);
  if (problem.empty()) {
    problem = unsafeIn(page, true);
  }
  if (problem.empty() && occurrences(page, "<table class=\"grid\">") != kSemesters) {
    problem = "not 8 semester tables";
  }
  for (int i = 0; i < plan.catalogue.courseNum && problem.empty(); ++i) {
    if (shownInPage(plan, i) &&
        page.find("<bdi>" + escapedHtml(printable(plan.catalogue.courses[i].id)) + "</bdi>") ==
            std::string::npos) {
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

std::string checkCsv(const Catalogue& catalogue, const std::string& csv) {
  std::string problem = unsafeIn(csv, true);
  std::vector<std::vector<std::string>> rows;
  if (problem.empty()) {
    rows = parsedCsv(csv, problem);
  }
  std::multiset<std::string> ids;
  for (std::size_t r = 0; r < rows.size() && problem.empty(); ++r) {
    if (rows[r].size() != 9) {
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
    // The id as it reads back: shown by the rule, a formula defused.
    std::string expected = printable(catalogue.courses[i].id);
    if (!expected.empty() && std::string_view("=+-@").find(expected[0]) != std::string_view::npos) {
      expected.insert(0, 1, '\'');
    }
    if (ids.count(expected) == 0) {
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
                   std::string(console_io::kUtf8ByteOrderMark) + "1,2,3,4,=1+1,x,y,1,1\r\n")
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
  abortOn(checkCsv(Catalogue(), soundRow + ",y,z,1,1\r\n").empty()
              ? ""
              : "the CSV check failed a sound row");
  for (CodePoints range : kNeverShown) {
    for (char32_t c : {range.first, range.last}) {
      std::ostringstream named;
      named << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
      abortOn(checkText("a" + utf8(c) + "b\n", 36).empty()
                  ? "the text check passed " + named.str() + ", which is never shown"
                  : "");
      abortOn(checkCsv(Catalogue(), soundRow + utf8(c) + ",y,z,1,1\r\n").empty()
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

// The catalogue's file and the spreadsheet's, one each per process, in the
// temporary folder.
const std::string& cataloguePath() {
  static const std::string path = "/tmp/fuzz-termplan-view-" + std::to_string(getpid()) + ".txt";
  return path;
}
const std::string& spreadsheetPath() {
  static const std::string path = "/tmp/fuzz-termplan-view-" + std::to_string(getpid()) + ".xlsx";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checksCanFail();
  if (size == 0) {
    return 0;
  }
  int width = kMinimumTextWidth + data[0] % 165;
  {
    std::ofstream file(cataloguePath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  ViewedPlan plan;
  std::ostringstream warnings;
  abortOn(planCatalogue(cataloguePath(), warnings, plan).ok() ? "" : "the catalogue did not load");
  StringOutput page;
  renderHtml(plan, page.buffer());
  abortOn(checkPage(plan, page.str()));
  StringOutput csv;
  renderCsv(plan, csv.buffer());
  abortOn(checkCsv(plan.catalogue, csv.str()));
  StringOutput text;
  renderText(plan, width, text.buffer());
  abortOn(checkText(text.str(), width));
  console_io::Status spreadsheet = renderXlsx(plan, {spreadsheetPath(), spreadsheetPath(), "/tmp"});
  abortOn(spreadsheet.ok() ? "" : spreadsheet.message());
  return 0;
}

}  // namespace termplan::view
