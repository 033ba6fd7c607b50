// The plan as a spreadsheet file, written with libxlsxwriter: a sheet per
// semester laid out as the grid, a sheet of what needs attention, and a sheet
// of the blocks as rows.
#ifndef TERMPLAN_VIEW_RENDER_XLSX_H_
#define TERMPLAN_VIEW_RENDER_XLSX_H_

#include "console_io/status.h"
#include "termplan-view/viewed_plan.h"
#include "termplan-view/xlsx_workbook.h"

namespace termplan::view {

// Writes the workbook to the file at file.path, which it creates or
// truncates, the library's temporary files in file.scratchFolder:
// - per semester shown, a sheet 第N学期: 节次 and 周一…周五 over the columns,
//   第1节…第10节 down the rows, each block one merged cell (its name and id,
//   in its colour), the header row and column frozen, the semester's totals
//   under the grid; its day columns as wide as its widest name or id, up to
//   a limit past which they wrap, and each period's row as high as the
//   wrapped lines of the blocks in it (spread over a block's periods);
// - 需要注意: the courses not placed as asked and the lines the count left
//   out, by line number, then the catalogue's notices, then the lines of the
//   report, as the text view copies them; or that every course was placed
//   as asked;
// - 课程块: a row per block, the CSV's columns, its id and name columns as
//   wide as the widest, up to a limit.
// Every text cell shows all of its text: on its line, or wrapping in a row
// as high as its lines. Every sheet prints on A4 landscape, one page wide,
// its header row on each page, each page headed 课表：<the catalogue's file
// name> and the sheet's name and numbered at its foot.
// Catalogue text is shown by the one rule, and as text, never as a formula.
// Returns ok, or why the file could not be written, told with file.shownName.
console_io::Status renderXlsx(const ViewedPlan& plan, const WorkbookFile& file);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_RENDER_XLSX_H_
