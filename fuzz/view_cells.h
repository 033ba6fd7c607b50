// What each of termplan-view's formats says sits in each cell of the grid,
// read back from the format's bytes by this target's own reading of its
// layout: the CSV's rows, the page's grid, its lists by day and its lists by
// course, the workbook's semester sheets and its sheet of blocks, and the
// text's grid. None of it calls the renderers' code, so a renderer that puts
// a course in the wrong cell cannot pass by reading its own output back.
#ifndef FUZZ_VIEW_CELLS_H_
#define FUZZ_VIEW_CELLS_H_

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "termplan/tables/tables.h"

namespace termplan::view {

inline constexpr std::size_t kGridCells = std::size_t{kSemesters} * kDays * kPeriods;

// The place of (semester, day, period) among kGridCells.
inline std::size_t gridCell(int semester, int day, int period) {
  return (static_cast<std::size_t>(semester) * kDays + static_cast<std::size_t>(day)) * kPeriods +
         static_cast<std::size_t>(period);
}

// The day names every format heads its columns or rows with, written out here.
inline constexpr const char* kWeekdays[kDays] = {"周一", "周二", "周三", "周四", "周五"};

// A format's grid as read back: the text that names the course in each cell,
// "" where it shows none; the semesters it shows, from 0; and "" in `problem`
// when its layout reads.
struct ReadGrid {
  std::vector<std::string> cells = std::vector<std::string>(kGridCells);
  std::set<int> semesters;
  std::string problem;
};

// The separator of an id and a name in a cell's text, where a format gives
// them apart: id, then kIdAndName, then name.
inline constexpr char kIdAndName = '\n';

// The CSV's block rows (the rows after the header, each of ten fields): each
// names its course by id and name, and says why exactly where its status is
// not as asked. The file heads no semester.
ReadGrid csvCells(const std::vector<std::vector<std::string>>& rows);

// The page's three readings of each semester shown: its grid (a cell's
// rowspan covering its periods), its lists by day (for a narrow screen) and
// its list of courses with their periods. Each names a course by its id and
// name, the page's escapes undone.
ReadGrid pageGridCells(const std::string& page);
ReadGrid pageDayCells(const std::string& page);
ReadGrid pageCourseCells(const std::string& page);

// The members of a workbook by name: the semester sheets, whose cells (a
// merged range taking its first cell's text) hold the course's name and id
// as the cell shows them; and the sheet of blocks, whose rows name each
// course by id and name, and heads no semester (its `semesters` is empty).
ReadGrid workbookSemesterCells(const std::map<std::string, std::string>& members);
ReadGrid workbookBlockCells(const std::map<std::string, std::string>& members);

// The text's grids: each cell's text as the grid shows it, its trailing
// spaces dropped, "" in the semesters not shown.
ReadGrid textCells(const std::string& text);

}  // namespace termplan::view

#endif  // FUZZ_VIEW_CELLS_H_
