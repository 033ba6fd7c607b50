// The grid's blocks: the periods one course holds in a row on one day.
#ifndef TERMPLAN_VIEW_GRID_BLOCKS_H_
#define TERMPLAN_VIEW_GRID_BLOCKS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "termplan/tables/tables.h"

namespace termplan::view {

struct GridBlock {
  int semester;
  int day;
  int firstPeriod;
  int lastPeriod;  // inclusive
  int course;
  // The course's place among its semester's courses in grid order, from 0:
  // what its colour is chosen by (hueOf).
  int placeInSemester;
};

// Every block of `courseTable`, in grid order: by semester, day, then period.
// Two blocks of one course that meet read as one.
std::vector<GridBlock> gridBlocks(const Grid& courseTable);

// What one semester holds: its courses (each counted once, however many
// blocks it has there) and its periods in use, of kDays * kPeriods.
struct SemesterTotals {
  int courses = 0;
  int periods = 0;
};
SemesterTotals semesterTotals(const Grid& courseTable, int semester);

// The hue, in degrees, of the `k`th course of a semester in grid order, as
// every coloured format gives it: hues a golden angle apart, so that every
// two courses of a semester stay far apart on the wheel however many there
// are, and the same catalogue gets the same colours in every run.
double hueOf(int k);

// The columns of a block as a row, in the CSV and the spreadsheet's sheet of
// blocks: the day's number and the periods last, after those files made
// before them have.
inline constexpr const char* kBlockColumns[] = {"学期",   "星期", "起始节",   "结束节", "课程号",
                                                "课程名", "状态", "星期序号", "学时"};

// "3门课程，12/50学时", as every format shows a semester's totals.
std::string totalsText(const SemesterTotals& totals);

// The place of (day, period) among one semester's cells, period by period;
// cellOf(0, kPeriods) is their number.
inline std::size_t cellOf(int day, int period) {
  int cell = period * kDays + day;
  return static_cast<std::size_t>(cell);
}

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_GRID_BLOCKS_H_
