/*
 * Builds an empty timetable grid, with every cell set to kFreeCell.
 */
#include "termplan/tables/tables.h"

namespace termplan {

Grid freeGrid() {
  return Grid(kSemesters, Vector<Vector<int>>(kDays, Vector<int>(kPeriods, kFreeCell)));
}

}  // namespace termplan
