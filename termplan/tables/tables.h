// The timetable grid the planner places courses in, and the catalogue whose
// courses it holds.
// Fails only for want of memory, as std::bad_alloc.
#ifndef TERMPLAN_TABLES_TABLES_H_
#define TERMPLAN_TABLES_TABLES_H_

#include "termplan/containers/vector.h"
#include "termplan/tables/catalogue.h"

namespace termplan {

constexpr int kSemesters = 8;
constexpr int kDays = 5;
constexpr int kPeriods = 10;
constexpr int kFreeCell = -1;

// courseTable[semester][day][period]: the occupying course index, or kFreeCell.
// Its dimensions never change.
using Grid = Vector<Vector<Vector<int>>>;

// A grid of every cell free, built as 8 copies of 5 copies of a row of 10.
Grid freeGrid();

}  // namespace termplan

#endif  // TERMPLAN_TABLES_TABLES_H_
