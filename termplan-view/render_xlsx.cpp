#include "termplan-view/render_xlsx.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "termplan-view/attention.h"
#include "termplan-view/display_width.h"
#include "termplan-view/grid_blocks.h"
#include "termplan-view/line_breaker.h"
#include "termplan-view/xlsx_sheet.h"
#include "termplan-view/xlsx_workbook.h"
#include "termplan/outcome/report.h"
#include "termplan/tables/tables.h"

namespace termplan::view {

namespace {

// The `k`th course's colour in a semester, as the page gives it: its hue,
// 70% saturated, 86% light.
lxw_color_t colourOf(int k) {
  double hue = hueOf(k) / 60.0;
  const double lightness = 0.86;
  const double chroma = (1 - std::fabs(2 * lightness - 1)) * 0.70;
  double x = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
  double r = 0;
  double g = 0;
  double b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = chroma, g = x;
      break;
    case 1:
      r = x, g = chroma;
      break;
    case 2:
      g = chroma, b = x;
      break;
    case 3:
      g = x, b = chroma;
      break;
    case 4:
      r = x, b = chroma;
      break;
    default:
      r = chroma, b = x;
      break;
  }
  double m = lightness - chroma / 2;
  auto byte = [m](double v) { return static_cast<lxw_color_t>(std::lround((v + m) * 255)); };
  return byte(r) << 16 | byte(g) << 8 | byte(b);
}

struct Formats {
  lxw_format* header;
  lxw_format* free;
  lxw_format* wrap;     // text that wraps, from the top of its cell
  lxw_format* top;      // a number beside such text, on its first line
  lxw_format* heading;  // a heading among the rows, bold
  // A block's format by its course's place in its semester: one each, made
  // when first needed, since a workbook's formats are few and shared.
  std::vector<lxw_format*> blocks;
};

lxw_format* blockFormat(lxw_workbook* book, Formats& formats, int k) {
  while (static_cast<int>(formats.blocks.size()) <= k) {
    lxw_format* colour = workbook_add_format(book);
    format_set_bg_color(colour, colourOf(static_cast<int>(formats.blocks.size())));
    format_set_text_wrap(colour);
    format_set_align(colour, LXW_ALIGN_VERTICAL_TOP);
    format_set_border(colour, LXW_BORDER_THIN);
    formats.blocks.push_back(colour);
  }
  return formats.blocks[static_cast<std::size_t>(k)];
}

// What a cell shows is measured in display columns (display_width.h: a CJK
// character takes two) and lines, and set in a spreadsheet's units here.
//
// A column's width is in widths of the default font's '0', of which a CJK
// character takes a little more than two; a cell keeps a margin.
double columnWidth(int columns) {
  return columns * 1.1 + 2;
}

// A line of the default 11-point font takes 15 points in a Latin font, and
// more in the CJK fonts a spreadsheet program draws Chinese in.
constexpr double kLinePoints = 16;
constexpr double kRowMarginPoints = 4;
// The highest row a spreadsheet program keeps.
constexpr double kMostRowPoints = 409;

double rowPoints(int lines) {
  return std::min(kMostRowPoints, lines * kLinePoints + kRowMarginPoints);
}

// The lines `shown` (printable text) takes in a wrapping cell `columns` wide.
int linesOf(LineBreaker& breaker, std::string_view shown, int columns) {
  return static_cast<int>(breaker.lines(shown, columns, columns).size());
}

// Every sheet prints on A4 landscape, one page wide and as many long as it
// needs, with its header row on each page; each page is headed with the
// catalogue's name and the sheet's, and numbered at its foot.
void printed(XlsxSheet& sheet, const ViewedPlan& plan, const std::string& title) {
  worksheet_set_landscape(sheet.get());
  worksheet_set_paper(sheet.get(), 9);  // A4
  worksheet_fit_to_pages(sheet.get(), 1, 0);
  sheet.keep(worksheet_repeat_rows(sheet.get(), 0, 0));
  sheet.keep(worksheet_set_header(
      sheet.get(), headerFooterText("&L课表：", fileName(plan.path), "&R" + title).c_str()));
  sheet.keep(worksheet_set_footer(sheet.get(), "&C第&P页，共&N页"));
}

// A semester's day columns hold its widest name or id on one line, from the
// width the grid has with short names up to 15 CJK characters, so that five
// days still print legibly across a page; a longer one wraps.
constexpr int kLeastDayColumns = 18;
constexpr int kMostDayColumns = 30;
// A period's row holds a block of one period: its name, and its id under it.
constexpr int kLeastPeriodLines = 2;

// The workbook is in constant-memory mode, where a row goes out to the file
// when a later one is begun, its height with it. So every sheet is written
// row by row, each row's height worked out before it is begun, and a block
// of several periods gets its text in its first period and its merged range
// when its last period's row is written: worksheet_merge_range's own writes
// to the rows gone out are dropped.
std::error_code writeSemester(lxw_workbook* book, Formats& formats, const ViewedPlan& plan,
                              int semester, const std::vector<GridBlock>& blocks) {
  const std::string title = "第" + std::to_string(semester + 1) + "学期";
  XlsxSheet sheet(book, title);
  if (sheet.get() == nullptr) {
    return sheet.error();
  }
  struct Placed {
    const GridBlock* block;
    lxw_format* colour;
    std::string name;  // printable
    std::string id;    // printable
    std::string text;  // the name, and the id under it
  };
  std::vector<Placed> placed;
  std::vector<int> holder(cellOf(0, kPeriods), -1);  // a cell's entry in placed
  int columns = kLeastDayColumns;
  for (const GridBlock& block : blocks) {
    if (block.semester != semester) {
      continue;
    }
    const Course& course = plan.catalogue.courses[block.course];
    columns = std::max({columns, displayWidthUpTo(course.name, kMostDayColumns),
                        displayWidthUpTo(course.id, kMostDayColumns)});
    for (int p = block.firstPeriod; p <= block.lastPeriod; ++p) {
      holder[cellOf(block.day, p)] = static_cast<int>(placed.size());
    }
    std::string name = printable(course.name);
    std::string id = printable(course.id);
    std::string text = name;
    text += '\n';
    text += id;
    placed.push_back({&block, blockFormat(book, formats, block.placeInSemester), std::move(name),
                      std::move(id), std::move(text)});
  }
  // A block's lines, wrapped to the column, spread over its periods' rows.
  std::vector<int> periodLines(kPeriods, kLeastPeriodLines);
  LineBreaker breaker;
  for (const Placed& block : placed) {
    const int lines = linesOf(breaker, block.name, columns) + linesOf(breaker, block.id, columns);
    const int periods = block.block->lastPeriod - block.block->firstPeriod + 1;
    for (int p = block.block->firstPeriod; p <= block.block->lastPeriod; ++p) {
      periodLines[static_cast<std::size_t>(p)] =
          std::max(periodLines[static_cast<std::size_t>(p)], (lines + periods - 1) / periods);
    }
  }
  worksheet_set_column(sheet.get(), 0, 0, 8, nullptr);
  worksheet_set_column(sheet.get(), 1, kDays, columnWidth(columns), nullptr);
  sheet.text(0, 0, "节次", formats.header);
  for (int d = 0; d < kDays; ++d) {
    sheet.text(0, static_cast<lxw_col_t>(d + 1), kDayNames[d], formats.header);
  }
  for (int p = 0; p < kPeriods; ++p) {
    auto row = static_cast<lxw_row_t>(p + 1);
    sheet.keep(worksheet_set_row(sheet.get(), row,
                                 rowPoints(periodLines[static_cast<std::size_t>(p)]), nullptr));
    sheet.text(row, 0, "第" + std::to_string(p + 1) + "节", formats.header);
    for (int d = 0; d < kDays; ++d) {
      auto column = static_cast<lxw_col_t>(d + 1);
      int held = holder[cellOf(d, p)];
      if (held < 0) {
        sheet.blank(row, column, formats.free);
        continue;
      }
      const Placed& block = placed[static_cast<std::size_t>(held)];
      if (p == block.block->firstPeriod) {
        sheet.text(row, column, block.text, block.colour);
      } else {
        sheet.blank(row, column, block.colour);
      }
      if (p == block.block->lastPeriod && p != block.block->firstPeriod) {
        sheet.mergeDown(static_cast<lxw_row_t>(block.block->firstPeriod + 1), row, column,
                        block.text, block.colour);
      }
    }
  }
  sheet.text(kPeriods + 2, 0,
             "合计：" + totalsText(semesterTotals(plan.schedule.courseTable, semester)));
  worksheet_freeze_panes(sheet.get(), 1, 1);
  printed(sheet, plan, title);
  return sheet.error();
}

// 需要注意's columns: the line, the id, a name of 15 CJK characters, the
// status and what happened, each on a line where it fits and wrapped where
// it does not.
constexpr int kAttentionColumns[] = {8, 16, 30, 14, 72};

std::error_code writeAttention(lxw_workbook* book, const Formats& formats, const ViewedPlan& plan) {
  const std::string title = kAttentionHeading;
  XlsxSheet sheet(book, title);
  if (sheet.get() == nullptr) {
    return sheet.error();
  }
  for (lxw_col_t c = 0; c < 5; ++c) {
    worksheet_set_column(sheet.get(), c, c, columnWidth(kAttentionColumns[c]),
                         c == 4 ? formats.wrap : nullptr);
  }
  const char* const kHeads[] = {"行", "课程号", "课程名", "状态", "说明"};
  for (lxw_col_t c = 0; c < 5; ++c) {
    sheet.text(0, c, kHeads[c], formats.header);
  }
  lxw_row_t row = 1;
  LineBreaker breaker;
  // The line as a number, so that the column sorts; a line of the whole
  // catalogue has none and leaves the first four cells empty. A cell's text
  // is written wrapping (a cell takes no format from its column), in a row
  // as high as its most lines.
  auto line = [&](long long where, std::string_view id, std::string_view name,
                  std::string_view status, std::string_view detail, lxw_format* detailFormat) {
    const std::string texts[] = {printable(id), printable(name), printable(status),
                                 printable(detail)};
    int lines = 1;
    for (std::size_t c = 0; c < 4; ++c) {
      if (!texts[c].empty()) {
        lines = std::max(lines, linesOf(breaker, texts[c], kAttentionColumns[c + 1]));
      }
    }
    if (lines > 1) {
      sheet.keep(worksheet_set_row(sheet.get(), row, rowPoints(lines), nullptr));
    }
    if (where > 0) {
      sheet.number(row, 0, static_cast<double>(where), formats.top);
    }
    for (lxw_col_t c = 1; c < 5; ++c) {
      if (!texts[c - 1].empty()) {
        sheet.text(row, c, texts[c - 1], c == 4 ? detailFormat : formats.wrap);
      }
    }
    ++row;
  };
  auto wholeLine = [&line, &formats](std::string_view text) {
    line(0, "", "", "", text, formats.wrap);
  };
  if (everythingAsAsked(plan.findings)) {
    wholeLine(kEveryCourseAsAsked);
  }
  forEachAttentionEntry(plan, [&](const AttentionEntry& entry) {
    line(entry.line, entry.id, entry.name, entry.status, entry.detail, formats.wrap);
  });
  forEachNotice(plan, wholeLine);
  // What standard error told, as the text view and the page show it, after
  // an empty row; but not a notice of the whole catalogue, just shown.
  bool headed = false;
  forEachLineOfTheReport(plan, [&](std::string_view told, const Finding* finding) {
    if (!headed) {
      row += row > 1 ? 1 : 0;
      line(0, "", "", "", kReportHeading, formats.heading);
      headed = true;
    }
    if (finding == nullptr || !isCatalogueNotice(*finding)) {
      wholeLine(told);
    }
  });
  worksheet_freeze_panes(sheet.get(), 1, 0);
  printed(sheet, plan, title);
  return sheet.error();
}

// 课程块's id, name and status columns hold the widest shown on a line, up
// to these; a longer one wraps.
constexpr int kMostIdColumns = 24;
constexpr int kMostNameColumns = 40;

std::error_code writeBlocks(lxw_workbook* book, const Formats& formats, const ViewedPlan& plan,
                            const std::vector<GridBlock>& blocks) {
  const std::string title = "课程块";
  XlsxSheet sheet(book, title);
  if (sheet.get() == nullptr) {
    return sheet.error();
  }
  constexpr std::size_t kId = 4;
  constexpr std::size_t kName = 5;
  constexpr std::size_t kStatus = 6;
  std::vector<int> columns;
  for (const char* head : kBlockColumns) {
    columns.push_back(displayWidth(head));
  }
  for (const GridBlock& block : blocks) {
    if (shows(plan, block.semester)) {
      const Course& course = plan.catalogue.courses[block.course];
      columns[kId] = std::max(columns[kId], displayWidthUpTo(course.id, kMostIdColumns));
      columns[kName] = std::max(columns[kName], displayWidthUpTo(course.name, kMostNameColumns));
      columns[kStatus] =
          std::max(columns[kStatus], displayWidth(statusWordsOf(plan, block.course)));
    }
  }
  lxw_col_t column = 0;
  for (const char* head : kBlockColumns) {
    worksheet_set_column(sheet.get(), column, column, columnWidth(columns[column]), nullptr);
    sheet.text(0, column++, head, formats.header);
  }
  lxw_row_t row = 1;
  LineBreaker breaker;
  for (const GridBlock& block : blocks) {
    if (!shows(plan, block.semester)) {
      continue;
    }
    const Course& course = plan.catalogue.courses[block.course];
    const std::string id = printable(course.id);
    const std::string name = printable(course.name);
    const int lines =
        std::max(linesOf(breaker, id, columns[kId]), linesOf(breaker, name, columns[kName]));
    if (lines > 1) {
      sheet.keep(worksheet_set_row(sheet.get(), row, rowPoints(lines), nullptr));
    }
    sheet.number(row, 0, block.semester + 1, formats.top);
    sheet.text(row, 1, kDayNames[block.day], formats.top);
    sheet.number(row, 2, block.firstPeriod + 1, formats.top);
    sheet.number(row, 3, block.lastPeriod + 1, formats.top);
    sheet.text(row, kId, id, formats.wrap);
    sheet.text(row, kName, name, formats.wrap);
    sheet.text(row, kStatus, statusWordsOf(plan, block.course), formats.top);
    sheet.number(row, 7, block.day + 1, formats.top);
    sheet.number(row, 8, block.lastPeriod - block.firstPeriod + 1, formats.top);
    ++row;
  }
  worksheet_freeze_panes(sheet.get(), 1, 0);
  printed(sheet, plan, title);
  return sheet.error();
}

}  // namespace

console_io::Status renderXlsx(const ViewedPlan& plan, const WorkbookFile& file) {
  XlsxWorkbook book(file);
  if (book.get() == nullptr) {
    return book.close();
  }
  Formats formats{workbook_add_format(book.get()), workbook_add_format(book.get()),
                  workbook_add_format(book.get()), workbook_add_format(book.get()),
                  workbook_add_format(book.get()), {}};
  format_set_bold(formats.header);
  format_set_bg_color(formats.header, 0xEEEEEE);
  format_set_border(formats.header, LXW_BORDER_THIN);
  format_set_align(formats.header, LXW_ALIGN_CENTER);
  format_set_border(formats.free, LXW_BORDER_THIN);
  format_set_text_wrap(formats.wrap);
  format_set_align(formats.wrap, LXW_ALIGN_VERTICAL_TOP);
  format_set_align(formats.top, LXW_ALIGN_VERTICAL_TOP);
  format_set_bold(formats.heading);
  format_set_text_wrap(formats.heading);
  format_set_align(formats.heading, LXW_ALIGN_VERTICAL_TOP);
  std::vector<GridBlock> blocks = gridBlocks(plan.schedule.courseTable);
  std::error_code written;
  auto keep = [&written](const std::error_code& error) { console_io::keepFirst(written, error); };
  for (int s = 0; s < kSemesters; ++s) {
    if (shows(plan, s)) {
      keep(writeSemester(book.get(), formats, plan, s, blocks));
    }
  }
  keep(writeAttention(book.get(), formats, plan));
  keep(writeBlocks(book.get(), formats, plan, blocks));
  if (written) {
    return console_io::Status("cannot make the spreadsheet", written);
  }
  return book.close();
}

}  // namespace termplan::view
