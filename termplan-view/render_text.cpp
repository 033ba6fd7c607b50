#include "termplan-view/render_text.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <string_view>
#include <vector>

#include "termplan-view/attention.h"
#include "termplan-view/cell_texts.h"
#include "termplan-view/display_width.h"
#include "termplan-view/grid_blocks.h"
#include "termplan-view/line_breaker.h"
#include "termplan/outcome/report.h"
#include "termplan/tables/tables.h"

namespace termplan::view {

namespace {

const char kSeparator[] = "  ";
constexpr int kSeparatorColumns = 2;
// Below a block's first two periods. ASCII, as every mark of the grid is: a
// terminal set for East Asian text draws box-drawing lines and "…" two
// columns wide, which would break the grid's alignment.
const char kContinued[] = "|";

std::string periodLabel(int period) {
  return "第" + std::to_string(period + 1) + "节";
}

// The columns of each day: a day with no block shown takes its name's width
// alone; the others share what is left of `width`, but take no more than the
// widest block shown needs, so that a wide terminal gets a grid, not a field
// of spaces.
// REQUIRES: width >= kMinimumTextWidth, so that a share holds a day's name.
std::vector<int> dayColumns(const ViewedPlan& plan, int width, int labelColumns,
                            const std::vector<GridBlock>& blocks) {
  const int dayName = displayWidth(kDayNames[0]);
  std::vector<bool> busy(kDays, false);
  for (const GridBlock& block : blocks) {
    busy[static_cast<std::size_t>(block.day)] =
        busy[static_cast<std::size_t>(block.day)] || shows(plan, block.semester);
  }
  int busyDays = static_cast<int>(std::count(busy.begin(), busy.end(), true));
  int room = width - labelColumns - kDays * kSeparatorColumns - (kDays - busyDays) * dayName;
  int share = busyDays > 0 ? room / busyDays : dayName;
  int widest = dayName;
  for (const GridBlock& block : blocks) {
    if (!shows(plan, block.semester)) {
      continue;
    }
    const Course& course = plan.catalogue.courses[block.course];
    int name = displayWidthUpTo(course.name, share);
    int id = displayWidthUpTo(course.id, share);
    int needs = block.lastPeriod > block.firstPeriod ? std::max(name, id) : name + 1 + id;
    widest = std::max(widest, std::min(needs, share));
  }
  std::vector<int> columns(kDays, dayName);
  for (int d = 0; d < kDays; ++d) {
    if (busy[static_cast<std::size_t>(d)]) {
      columns[static_cast<std::size_t>(d)] = std::max(dayName, std::min(share, widest));
    }
  }
  return columns;
}

void renderSemester(const ViewedPlan& plan, int semester, const std::vector<GridBlock>& blocks,
                    int labelColumns, const std::vector<int>& columns,
                    console_io::OutputBuffer& out) {
  // The semester's courses, each once, and what their blocks show: every day
  // with a block is as wide as every other (dayColumns).
  std::vector<int> shownCourses;
  int width = 0;
  for (const GridBlock& block : blocks) {
    if (block.semester == semester) {
      shownCourses.push_back(block.course);
      assert((width == 0 || width == columns[static_cast<std::size_t>(block.day)]) &&
             "days with blocks of different widths");
      width = columns[static_cast<std::size_t>(block.day)];
    }
  }
  std::sort(shownCourses.begin(), shownCourses.end());
  shownCourses.erase(std::unique(shownCourses.begin(), shownCourses.end()), shownCourses.end());
  const auto slotOf = [&shownCourses](int course) {
    return static_cast<std::size_t>(
        std::lower_bound(shownCourses.begin(), shownCourses.end(), course) - shownCourses.begin());
  };
  std::vector<CellCourse> courses(shownCourses.size());
  for (const GridBlock& block : blocks) {
    if (block.semester == semester) {
      const Course& course = plan.catalogue.courses[block.course];
      CellCourse& shown = courses[slotOf(block.course)];
      shown.name = course.name;
      shown.id = course.id;
      (block.lastPeriod > block.firstPeriod ? shown.longer : shown.onePeriod) = true;
    }
  }
  const std::vector<CellText> texts = cellTexts(courses, width);
  // What each cell shows: a block of one period its line; a longer block the
  // name in its first period, the id in its second and "|" below.
  std::vector<std::string> cells(cellOf(0, kPeriods), "-");
  for (const GridBlock& block : blocks) {
    if (block.semester != semester) {
      continue;
    }
    const CellText& text = texts[slotOf(block.course)];
    if (block.lastPeriod == block.firstPeriod) {
      cells[cellOf(block.day, block.firstPeriod)] = text.line;
      continue;
    }
    cells[cellOf(block.day, block.firstPeriod)] = text.name;
    cells[cellOf(block.day, block.firstPeriod + 1)] = text.id;
    for (int p = block.firstPeriod + 2; p <= block.lastPeriod; ++p) {
      cells[cellOf(block.day, p)] = kContinued;
    }
  }
  out << "第" << semester + 1 << "学期  "
      << totalsText(semesterTotals(plan.schedule.courseTable, semester)) << '\n';
  std::string header(static_cast<std::size_t>(labelColumns), ' ');
  for (int d = 0; d < kDays; ++d) {
    header += kSeparator + padded(kDayNames[d], columns[static_cast<std::size_t>(d)]);
  }
  header.erase(header.find_last_not_of(' ') + 1);
  out << header << '\n';
  for (int p = 0; p < kPeriods; ++p) {
    std::string line = padded(periodLabel(p), labelColumns);
    for (int d = 0; d < kDays; ++d) {
      line += kSeparator + padded(cells[cellOf(d, p)], columns[static_cast<std::size_t>(d)]);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
  out << '\n';
}

// Continuation lines of a needs-attention entry are indented this far.
constexpr int kAttentionIndent = 8;
constexpr int kAttentionLines = 4;

// Where the entries of one view are cut and broken into lines, kept from one
// entry to the next.
struct EntryRoom {
  std::string cut;
  LineBreaker breaker;
};

// `entry` cut to a few lines and wrapped to the width, continuation lines
// indented. It is the view's words, with the catalogue's text in them fitted
// or escaped, and so shown as it stands.
void renderEntry(std::string_view entry, int width, EntryRoom& room,
                 console_io::OutputBuffer& out) {
  // Most entries fit one line, which the line breaker's first look at their
  // bytes settles; only a long one is cut.
  const std::string indent(kAttentionIndent, ' ');
  const int mostColumns = kAttentionLines * (width - kAttentionIndent);
  std::string_view cut = entry;
  if (!shownTextFits(entry, mostColumns)) {
    room.cut.clear();
    appendFitted(room.cut, entry, mostColumns);
    cut = room.cut;
  }
  const std::vector<std::string_view>& lines =
      room.breaker.lines(cut, width, width - kAttentionIndent);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      out << indent;
    }
    out << lines[i] << '\n';
  }
}

void renderAttention(const ViewedPlan& plan, int width, EntryRoom& room,
                     console_io::OutputBuffer& out) {
  if (everythingAsAsked(plan.findings)) {
    out << kEveryCourseAsAsked << '\n';
    return;
  }
  int entries = attentionEntries(plan.findings);
  out << kAttentionHeading;
  if (entries > 0) {
    out << "（" << entries << "门课程）";
  }
  out << '\n';
  // An id or a name takes at most a third of a line, and an entry at most a
  // few lines, whatever the catalogue holds.
  const int textColumns = width / 3;
  std::string text;  // each entry in turn, built in the one allocation
  forEachAttentionEntry(plan, [&](const AttentionEntry& entry) {
    text.clear();
    text += "第";
    text += std::to_string(entry.line);
    text += "行  ";
    appendFitted(text, entry.id, textColumns);
    text += ' ';
    appendFitted(text, entry.name, textColumns);
    text += "  ";
    text += entry.status;
    text += "：";
    text += entry.detail;
    renderEntry(text, width, room, out);
  });
  forEachNotice(plan, [&](std::string_view notice) { renderEntry(notice, width, room, out); });
}

}  // namespace

void renderText(const ViewedPlan& plan, int width, console_io::OutputBuffer& out) {
  // What needs attention is at the end; the top says whether there is any.
  std::string summary;
  appendSummary(summary, plan);
  if (!everythingAsAsked(plan.findings)) {
    summary += "，见文末";
  }
  out << summary << '\n' << '\n';
  int labelColumns = displayWidth(periodLabel(kPeriods - 1));
  std::vector<GridBlock> blocks = gridBlocks(plan.schedule.courseTable);
  std::vector<int> columns = dayColumns(plan, width, labelColumns, blocks);
  for (int s = 0; s < kSemesters; ++s) {
    if (shows(plan, s)) {
      renderSemester(plan, s, blocks, labelColumns, columns, out);
    }
  }
  EntryRoom room;
  renderAttention(plan, width, room, out);
  // What standard error told, again here, so that a saved text holds it and a
  // long grid does not scroll it away; but not a notice of the whole
  // catalogue, which what needs attention has just shown.
  bool headed = false;
  forEachLineOfTheReport(plan, [&](std::string_view line, const Finding* finding) {
    if (!headed) {
      out << '\n' << kReportHeading << '\n';
      headed = true;
    }
    if (finding == nullptr || !isCatalogueNotice(*finding)) {
      renderEntry(line, width, room, out);
    }
  });
}

}  // namespace termplan::view
