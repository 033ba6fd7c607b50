#include "termplan-view/render_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "termplan-view/attention.h"
#include "termplan-view/display_width.h"
#include "termplan-view/grid_blocks.h"
#include "termplan/reading/catalogue_notes.h"
#include "termplan/tables/tables.h"

namespace {

const char kSeparator[] = "  ";
constexpr int kSeparatorColumns = 2;

std::string periodLabel(int period) {
  return "第" + std::to_string(period + 1) + "节";
}

// A course as a cell of `columns` shows it: its name, shortened to leave its
// id whole, or the id alone, shortened, when the id fills the cell.
std::string cellText(int course, int columns) {
  const std::string& id = courses[course].id;
  int idColumns = displayWidthUpTo(id, columns + 1);
  if (idColumns >= columns) {
    return fitted(id, columns);
  }
  return fitted(courses[course].name, columns - idColumns) + printable(id);
}

// The columns of a day: its share of `width`, but no more than the widest
// course the grid shows needs, so that a wide terminal gets a grid, not a
// field of spaces.
// REQUIRES: width >= kMinimumTextWidth, so that a share holds a day's name.
int cellColumns(int width, int labelColumns, const std::vector<GridBlock>& blocks) {
  int share = (width - labelColumns - kDays * kSeparatorColumns) / kDays;
  int widest = displayWidth(kDayNames[0]);
  for (const GridBlock& block : blocks) {
    const Course& course = courses[block.course];
    int nameColumns = displayWidthUpTo(course.name, share);
    widest = std::max(widest, nameColumns + displayWidthUpTo(course.id, share - nameColumns));
  }
  return std::min(share, widest);
}

void renderSemester(int semester, const std::vector<GridBlock>& blocks, int labelColumns,
                    int columns, std::ostream& out) {
  // What each cell of this semester shows.
  std::vector<std::string> cells(cellOf(0, kPeriods), "-");
  for (const GridBlock& block : blocks) {
    if (block.semester != semester) {
      continue;
    }
    for (int p = block.firstPeriod; p <= block.lastPeriod; ++p) {
      cells[cellOf(block.day, p)] = p == block.firstPeriod ? cellText(block.course, columns) : "│";
    }
  }
  out << "第" << semester + 1 << "学期  " << totalsText(semesterTotals(semester)) << '\n';
  std::string header(static_cast<std::size_t>(labelColumns), ' ');
  for (const char* day : kDayNames) {
    header += kSeparator + padded(day, columns);
  }
  header.erase(header.find_last_not_of(' ') + 1);
  out << header << '\n';
  for (int p = 0; p < kPeriods; ++p) {
    std::string line = padded(periodLabel(p), labelColumns);
    for (int d = 0; d < kDays; ++d) {
      line += kSeparator + padded(cells[cellOf(d, p)], columns);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
  out << '\n';
}

// Continuation lines of a needs-attention entry are indented this far.
constexpr int kAttentionIndent = 8;
constexpr int kAttentionLines = 4;

// `entry` cut to a few lines and wrapped to the width, continuation lines indented.
void renderEntry(const std::string& entry, int width, std::ostream& out) {
  const std::string indent(kAttentionIndent, ' ');
  std::string cut = fitted(entry, kAttentionLines * (width - kAttentionIndent));
  std::vector<std::string> lines = wrapped(cut, width, width - kAttentionIndent);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out << (i == 0 ? "" : indent) << lines[i] << '\n';
  }
}

void renderAttention(const ViewedPlan& plan, int width, std::ostream& out) {
  if (everythingAsAsked(plan.record)) {
    out << "每门课程都按要求排入课表" << '\n';
    return;
  }
  std::vector<int> attention = needingAttention(plan.record);
  std::size_t entries = attentionEntries(plan.record);
  out << "需要注意";
  if (entries > 0) {
    out << "（" << entries << "门课程）";
  }
  out << '\n';
  // An id or a name takes at most a third of a line, and an entry at most a
  // few lines, whatever the catalogue holds.
  const int textColumns = width / 3;
  auto named = [textColumns](long long line, const std::string& id, const std::string& name) {
    return "第" + std::to_string(line) + "行  " + fitted(id, textColumns) + " " +
           fitted(name, textColumns) + "  ";
  };
  for (int course : attention) {
    renderEntry(named(courseSource[course].line, courses[course].id, courses[course].name) +
                    statusWords(plan.record.courses[course].status) + "：" +
                    attentionDetail(plan.record, course),
                width, out);
  }
  for (int i = 0; i < catalogueNotes.leftOut.size(); ++i) {
    const LineLeftOut& left = catalogueNotes.leftOut[i];
    renderEntry(named(left.line, left.id, left.name) + kLeftOutStatus + "：" + leftOutDetail(),
                width, out);
  }
  for (const std::string& notice : catalogueNotices(plan.record)) {
    renderEntry(notice, width, out);
  }
}

}  // namespace

void renderText(const ViewedPlan& plan, int width, std::ostream& out) {
  int labelColumns = displayWidth(periodLabel(kPeriods - 1));
  std::vector<GridBlock> blocks = gridBlocks();
  int columns = cellColumns(width, labelColumns, blocks);
  for (int s = 0; s < kSemesters; ++s) {
    if (shows(plan, s)) {
      renderSemester(s, blocks, labelColumns, columns, out);
    }
  }
  renderAttention(plan, width, out);
}
