#include "termplan-view/render_html.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <vector>

#include "console_io/shown_text.h"
#include "termplan-view/attention.h"
#include "termplan-view/display_width.h"
#include "termplan-view/grid_blocks.h"
#include "termplan/outcome/report.h"
#include "termplan/tables/tables.h"

namespace termplan::view {

namespace {

// The page's one stylesheet. On a narrow screen the lists by day stand in for
// the grids. Printed, a semester's grid and its courses share one A4
// landscape page: a smaller type with a set line height (so that no font's
// own leading decides it), tighter cells and the courses in two columns.
const char kStyle[] = R"(
body { font-family: "Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Zen Hei",
  "Microsoft YaHei", "PingFang SC", "Hiragino Sans GB", sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; }
p.summary { font-size: 1.05em; margin: 0 0 0.5em; }
nav ul { list-style: none; margin: 0 0 1em; padding: 0; display: flex; flex-wrap: wrap;
  gap: 0 0.6em; }
nav a { display: inline-block; padding: 0.25em 0; }
table.grid { border-collapse: collapse; table-layout: fixed; width: 100%; margin-bottom: 0.5em; }
table.grid caption { font-weight: bold; font-size: 1.15em; text-align: left; padding: 0.3em 0; }
table.grid th, table.grid td { border: 1px solid #999; padding: 0.2em 0.3em; vertical-align: top;
  overflow-wrap: anywhere; word-break: break-all; }
table.grid thead th { background: #eee; }
table.grid thead th:first-child { width: 4.5em; }
table.grid tbody th { background: #f6f6f6; font-weight: normal; }
table.grid td.free { background: #fff; }
td .id { display: block; font-size: 0.85em; color: #444; }
caption .totals { font-weight: normal; font-size: 0.8em; color: #555; margin-left: 0.5em; }
ul.courses { font-size: 0.9em; margin-top: 0; }
li { overflow-wrap: anywhere; }
table.attention { border-collapse: collapse; }
table.attention th, table.attention td { border: 1px solid #999; padding: 0.2em 0.4em;
  text-align: left; overflow-wrap: anywhere; }
table.attention td:nth-child(1), table.attention td:nth-child(4) { white-space: nowrap; }
table.attention td:nth-child(2) { min-width: 5.5em; }
table.attention td:nth-child(3) { min-width: 6em; }
div.days { display: none; }
div.days h2.semester { font-size: 1.15em; margin: 1em 0 0.3em; }
div.days .totals { font-weight: normal; font-size: 0.8em; color: #555; }
div.days p.free { margin: 0.3em 0; color: #555; }
div.day h3 { font-size: 1em; margin: 0.6em 0 0.2em; }
div.day ul { margin: 0; padding: 0; list-style: none; }
div.day li { display: grid; grid-template-columns: 4.5em 1fr; column-gap: 0.3em; }
div.day .periods { color: #444; }
div.day .id { font-size: 0.85em; color: #444; }
@media screen and (max-width: 600px) {
  body { margin: 0.8em; }
  table.grid, ul.courses { display: none; }
  div.days { display: block; }
  table.attention thead { display: none; }
  table.attention, table.attention tbody, table.attention tr { display: block; }
  table.attention tr { border: 1px solid #999; margin-bottom: 0.5em; padding: 0.3em 0.4em; }
  table.attention td { display: inline; border: none; padding: 0 0.4em 0 0; }
  table.attention td:nth-child(5) { display: block; padding-top: 0.2em; }
}
@page { size: A4 landscape; margin: 1cm; }
@media print {
  body { margin: 0; font-size: 10pt; line-height: 1.3; }
  nav { display: none; }
  h1 { font-size: 1.3em; margin: 0 0 0.2em; }
  p.summary { margin: 0 0 0.3em; }
  section.semester { break-after: page; page-break-after: always; }
  section.semester.empty { break-after: auto; page-break-after: auto; }
  section.semester.empty table.grid { display: none; }
  table.grid { margin-bottom: 0.3em; }
  table.grid caption { padding: 0 0 0.2em; }
  table.grid tr, table.grid td { break-inside: avoid; page-break-inside: avoid; }
  table.grid th, table.grid td { padding: 0.1em 0.25em; }
  table.grid td.block { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
  ul.courses { columns: 2; column-gap: 2em; margin: 0; padding: 0; list-style: none;
    break-before: avoid; page-break-before: avoid; }
  ul.courses li { padding-left: 1em; text-indent: -1em; break-inside: avoid;
    page-break-inside: avoid; }
}
)";

// The colour of the `k`th course of a semester, in grid order.
std::string colourOf(int k) {
  // Rounding to a whole number keeps the fraction out of the CSS: k = 1 gives hsl(138, 70%, 86%).
  // A hue just under 360 may round to 360, which is the same colour as 0.
  return "hsl(" + std::to_string(std::lround(hueOf(k))) + ", 70%, 86%)";
}

// &, <, >, " and ', as HTML text and attribute values write them.
constexpr console_io::AsciiEscapes htmlEscapes() {
  // The empty braces leave each other entry null, which means that the character is written
  // unchanged.
  console_io::AsciiEscapes escapes{};
  escapes['&'] = "&amp;";
  escapes['<'] = "&lt;";
  escapes['>'] = "&gt;";
  escapes['"'] = "&quot;";
  escapes['\''] = "&#39;";
  return escapes;
}
constexpr console_io::AsciiEscapes kHtmlEscapes = htmlEscapes();

// Catalogue text in the page, put into it by these: shown by the one rule and
// escaped; and, where it is the page's text, isolated so that no direction in
// it runs on into the page's own words.
struct Shown {
  std::string_view text;
};
struct Isolated {
  std::string_view text;
};

console_io::OutputBuffer& operator<<(console_io::OutputBuffer& out, Shown shown) {
  const std::size_t asItStands = console_io::shownAsItStands(shown.text, &kHtmlEscapes);
  out.put(shown.text.substr(0, asItStands));
  if (asItStands < shown.text.size()) {
    console_io::appendReplacedUnsafe(out.text(), shown.text.substr(asItStands), kHtmlEscapes);
  }
  return out.spill();
}

console_io::OutputBuffer& operator<<(console_io::OutputBuffer& out, Isolated isolated) {
  return out << "<bdi>" << Shown{isolated.text} << "</bdi>";
}

// The view's own words (a report line, a detail, a notice), with whatever
// catalogue text they quote already escaped or fitted, and so shown as they
// stand: escaped for the page and nothing more, straight into the page.
struct Words {
  std::string_view text;
};
struct IsolatedWords {
  std::string_view text;
};

// Whether any of the eight bytes in `word` is one the page escapes, all
// compared at once as a word's zero bytes are found: '"' alone, '&' and '\''
// (0x26, 0x27) with their last bit set, '<' and '>' (0x3C, 0x3E) with their
// second-last.
constexpr bool holdsAnEscapedByte(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  auto zeroByteIn = [](std::uint64_t v) { return (v - kOnes) & ~v & kOnes << 7; };
  return (zeroByteIn(word ^ kOnes * '"') | zeroByteIn((word | kOnes) ^ kOnes * '\'') |
          zeroByteIn((word | kOnes * 2) ^ kOnes * '>')) != 0;
}

constexpr bool holdsExactlyTheEscapedBytes() {
  // Indexed by a size_t, which is 32 bits wide in WebAssembly.
  for (std::size_t index = 0; index < 256; ++index) {
    const std::uint64_t byte = index;
    const bool escaped = index < kHtmlEscapes.size() && kHtmlEscapes[index] != nullptr;
    // The byte alone, and among seven plain ones.
    if (holdsAnEscapedByte(byte) != escaped ||
        holdsAnEscapedByte(byte << 32 | 0x6161610061616161u) != escaped) {
      return false;
    }
  }
  return true;
}
static_assert(holdsExactlyTheEscapedBytes(),
              "holdsAnEscapedByte must find the bytes kHtmlEscapes names");

// Calls `put` with `text` escaped for the page, piece by piece: each run that
// needs nothing, and each byte's escape between them. The page's longest
// texts have nothing to escape: they are passed over eight bytes at a time.
template <typename Put>
void escapeHtml(std::string_view text, Put put) {
  std::size_t runStart = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::uint64_t word;
    if (text.size() - at >= sizeof word) {
      std::memcpy(&word, text.data() + at, sizeof word);
      if (!holdsAnEscapedByte(word)) {
        at += sizeof word;
        continue;
      }
    }
    auto byte = static_cast<unsigned char>(text[at]);
    if (byte < kHtmlEscapes.size() && kHtmlEscapes[byte] != nullptr) {
      put(text.substr(runStart, at - runStart));
      put(kHtmlEscapes[byte]);
      runStart = at + 1;
    }
    ++at;
  }
  put(text.substr(runStart));
}

console_io::OutputBuffer& operator<<(console_io::OutputBuffer& out, Words words) {
  assert(console_io::shownAsItStands(words.text) == words.text.size() &&
         "the view's words not shown as they stand");
  escapeHtml(words.text, [&out](std::string_view piece) { out << piece; });
  return out;
}

console_io::OutputBuffer& operator<<(console_io::OutputBuffer& out, IsolatedWords isolated) {
  return out << "<bdi>" << Words{isolated.text} << "</bdi>";
}

// Takes periods counted from 0, both inclusive, and shows them from 1: (2, 3) gives 第3–4节, and (2,
// 2) gives 第3节.
std::string periodsText(int first, int last) {
  return first == last ? "第" + std::to_string(first + 1) + "节"
                       : "第" + std::to_string(first + 1) + "–" + std::to_string(last + 1) + "节";
}

void renderGrid(const ViewedPlan& plan, int semester, const std::vector<GridBlock>& blocks,
                console_io::OutputBuffer& out) {
  // The block that starts at each cell, and whether a cell is inside one.
  std::vector<const GridBlock*> starts(cellOf(0, kPeriods), nullptr);
  std::vector<bool> covered(cellOf(0, kPeriods), false);
  for (const GridBlock& block : blocks) {
    if (block.semester != semester) {
      continue;
    }
    starts[cellOf(block.day, block.firstPeriod)] = &block;
    for (int p = block.firstPeriod; p <= block.lastPeriod; ++p) {
      covered[cellOf(block.day, p)] = true;
    }
  }
  out << "<table class=\"grid\">\n<caption>第" << semester + 1 << "学期 <span class=\"totals\">"
      << totalsText(semesterTotals(plan.schedule.courseTable, semester)) << "</span></caption>\n"
      << "<thead><tr><th scope=\"col\">节次</th>";
  for (const char* day : kDayNames) {
    out << "<th scope=\"col\">" << day << "</th>";
  }
  out << "</tr></thead>\n<tbody>\n";
  for (int p = 0; p < kPeriods; ++p) {
    out << "<tr><th scope=\"row\">第" << p + 1 << "节</th>";
    for (int d = 0; d < kDays; ++d) {
      std::size_t cell = cellOf(d, p);
      if (const GridBlock* block = starts[cell]) {
        const Course& course = plan.catalogue.courses[block->course];
        out << "<td class=\"block\" rowspan=\"" << block->lastPeriod - block->firstPeriod + 1
            << "\" style=\"background: " << colourOf(block->placeInSemester) << "\" data-course=\""
            << Shown{course.id} << "\"><span class=\"name\">" << Isolated{course.name}
            << "</span><span class=\"id\">" << Isolated{course.id} << "</span></td>";
      } else if (!covered[cell]) {
        out << "<td class=\"free\"></td>";
      }
    }
    out << "</tr>\n";
  }
  out << "</tbody>\n</table>\n";
}

// The same semester a day at a time, the periods as rows, for a screen too
// narrow for five columns (a phone): the stylesheet shows one or the other.
// The days with no course are named once, before the others; a semester with
// none at all says so once, under its lists.
void renderDays(const ViewedPlan& plan, int semester, const std::vector<GridBlock>& blocks,
                console_io::OutputBuffer& out) {
  out << "<div class=\"days\">\n<h2 class=\"semester\">第" << semester + 1
      << "学期 <span class=\"totals\">"
      << totalsText(semesterTotals(plan.schedule.courseTable, semester)) << "</span></h2>\n";
  bool busy[kDays] = {};
  for (const GridBlock& block : blocks) {
    if (block.semester == semester) {
      busy[block.day] = true;
    }
  }
  const int busyDays = static_cast<int>(std::count(std::begin(busy), std::end(busy), true));
  if (busyDays > 0 && busyDays < kDays) {
    out << "<p class=\"free\">";
    const char* separator = "";
    for (int d = 0; d < kDays; ++d) {
      if (!busy[d]) {
        out << separator << kDayNames[d];
        separator = "、";
      }
    }
    out << "没有课程</p>\n";
  }
  for (int d = 0; d < kDays; ++d) {
    if (!busy[d]) {
      continue;
    }
    out << "<div class=\"day\"><h3>" << kDayNames[d] << "</h3><ul>";
    for (const GridBlock& block : blocks) {
      if (block.semester != semester || block.day != d) {
        continue;
      }
      // The name and id in one box beside the periods, so that a name that
      // wraps goes on under itself, not under the periods.
      const Course& course = plan.catalogue.courses[block.course];
      out << "<li><span class=\"periods\">" << periodsText(block.firstPeriod, block.lastPeriod)
          << "</span> <span class=\"course\">" << Isolated{course.name} << " <span class=\"id\">"
          << Isolated{course.id} << "</span></span></li>";
    }
    out << "</ul></div>\n";
  }
  out << "</div>\n";
}

// Under a semester's table: each course in it, its periods and where they are.
void renderSemesterCourses(const ViewedPlan& plan, int semester,
                           const std::vector<GridBlock>& blocks, console_io::OutputBuffer& out) {
  std::map<int, std::vector<const GridBlock*>> byCourse;
  for (const GridBlock& block : blocks) {
    if (block.semester == semester) {
      byCourse[block.course].push_back(&block);
    }
  }
  if (byCourse.empty()) {
    out << "<p class=\"courses\">第" << semester + 1 << "学期没有课程。</p>\n";
    return;
  }
  out << "<ul class=\"courses\">\n";
  for (const auto& [course, its] : byCourse) {
    int periods = 0;
    std::string where;
    for (const GridBlock* block : its) {
      periods += block->lastPeriod - block->firstPeriod + 1;
      where += (where.empty() ? "" : "、") + std::string(kDayNames[block->day]) +
               periodsText(block->firstPeriod, block->lastPeriod);
    }
    const Course& named = plan.catalogue.courses[course];
    out << "<li><b>" << Isolated{named.id} << "</b> " << Isolated{named.name} << "：" << periods
        << "学时，" << where << "</li>\n";
  }
  out << "</ul>\n";
}

void renderAttention(const ViewedPlan& plan, console_io::OutputBuffer& out) {
  out << "<section class=\"attention\" id=\"attention\">\n<h2>" << kAttentionHeading << "</h2>\n";
  forEachNotice(plan,
                [&out](std::string_view notice) { out << "<p>" << Words{notice} << "</p>\n"; });
  if (everythingAsAsked(plan.findings)) {
    out << "<p>" << kEveryCourseAsAsked << "。</p>\n";
  } else if (attentionEntries(plan.findings) > 0) {
    out << "<table class=\"attention\">\n<thead><tr><th scope=\"col\">行</th>"
        << "<th scope=\"col\">课程号</th><th scope=\"col\">课程名</th>"
        << "<th scope=\"col\">状态</th><th scope=\"col\">说明</th></tr></thead>\n<tbody>\n";
    forEachAttentionEntry(plan, [&out](const AttentionEntry& entry) {
      out << "<tr><td>第" << entry.line << "行</td><td>" << Isolated{entry.id} << "</td><td>"
          << Isolated{entry.name} << "</td><td>" << entry.status << "</td><td>";
      if (entry.leftOut) {
        out << Words{entry.detail};
      } else {
        out << IsolatedWords{entry.detail};
      }
      out << "</td></tr>\n";
    });
    out << "</tbody>\n</table>\n";
  }
  out << "</section>\n";
}

void renderWarnings(const ViewedPlan& plan, console_io::OutputBuffer& out) {
  out << "<section class=\"warnings\">\n<h2>" << kReportHeading << "</h2>\n";
  bool any = false;
  forEachLineOfTheReport(plan, [&out, &any](std::string_view line, const Finding*) {
    out << (any ? "" : "<ul>\n") << "<li>" << IsolatedWords{line} << "</li>\n";
    any = true;
  });
  out << (any ? "</ul>\n" : "<p>没有提示。</p>\n");
  out << "</section>\n";
}

}  // namespace

void appendEscapedHtml(std::string& out, std::string_view text) {
  escapeHtml(text, [&out](std::string_view piece) { out += piece; });
}

std::string escapedHtml(const std::string& text) {
  std::string out;
  // A first guess at the size; escapes make the result longer, and the string then grows as
  // needed.
  out.reserve(text.size());
  appendEscapedHtml(out, text);
  return out;
}

void renderHtml(const ViewedPlan& plan, console_io::OutputBuffer& out) {
  out << "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
      << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  // A page kept up to date as its catalogue is edited reloads itself.
  if (plan.reloadSeconds > 0) {
    out << "<meta http-equiv=\"refresh\" content=\"" << plan.reloadSeconds << "\">\n";
  }
  out << "<title>课表：" << Shown{fileName(plan.path)} << "</title>\n<style>" << kStyle
      << "</style>\n</head>\n<body>\n<header>\n"
      << "<h1>课表：" << Isolated{fileName(plan.path)} << "</h1>\n";
  // What needs attention is at the end; the top says whether there is any.
  std::string summary;
  appendSummary(summary, plan);
  out << "<p class=\"summary\">" << Words{summary};
  if (!everythingAsAsked(plan.findings)) {
    out << "，<a href=\"#attention\">见文末</a>";
  }
  out << "。</p>\n";
  std::vector<int> shown;
  for (int s = 0; s < kSemesters; ++s) {
    if (shows(plan, s)) {
      shown.push_back(s);
    }
  }
  // A link to each semester, where there is more than one to go to.
  if (shown.size() > 1) {
    out << "<nav aria-label=\"学期\"><ul>";
    for (int s : shown) {
      out << "<li><a href=\"#semester-" << s + 1 << "\">第" << s + 1 << "学期</a></li>";
    }
    out << "</ul></nav>\n";
  }
  out << "</header>\n<main>\n";
  std::vector<GridBlock> blocks = gridBlocks(plan.schedule.courseTable);
  for (int s : shown) {
    bool empty = semesterTotals(plan.schedule.courseTable, s).periods == 0;
    // Printed, an empty semester is one line, not a page of empty cells.
    out << (empty ? "<section class=\"semester empty\"" : "<section class=\"semester\"")
        << " id=\"semester-" << s + 1 << "\">\n";
    renderGrid(plan, s, blocks, out);
    renderDays(plan, s, blocks, out);
    renderSemesterCourses(plan, s, blocks, out);
    out << "</section>\n";
  }
  renderAttention(plan, out);
  renderWarnings(plan, out);
  out << "</main>\n</body>\n</html>\n";
}

}  // namespace termplan::view
