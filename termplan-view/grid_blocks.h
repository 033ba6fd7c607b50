// The grid's blocks: the periods one course holds in a row on one day.
#ifndef TERMPLAN_VIEW_GRID_BLOCKS_H_
#define TERMPLAN_VIEW_GRID_BLOCKS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "termplan/tables/tables.h"

struct GridBlock {
  int semester;
  int day;
  int firstPeriod;
  int lastPeriod;  // inclusive
  int course;
};

// Every block of courseTable, in grid order: by semester, day, then period.
// Two blocks of one course that meet read as one.
std::vector<GridBlock> gridBlocks();

// What one semester holds: its courses (each counted once, however many
// blocks it has there) and its periods in use, of kDays * kPeriods.
struct SemesterTotals {
  int courses = 0;
  int periods = 0;
};
SemesterTotals semesterTotals(int semester);

// "3门课程，12/50学时", as every format shows a semester's totals.
std::string totalsText(const SemesterTotals& totals);

// The place of (day, period) among one semester's cells, period by period;
// cellOf(0, kPeriods) is their number.
inline std::size_t cellOf(int day, int period) {
  int cell = period * kDays + day;
  return static_cast<std::size_t>(cell);
}

#endif  // TERMPLAN_VIEW_GRID_BLOCKS_H_
