// The planner's program-wide tables: the courses, their prerequisites and the
// timetable grid they are placed in.
// Fails only for want of memory, as std::bad_alloc.
#ifndef TERMPLAN_TABLES_TABLES_H_
#define TERMPLAN_TABLES_TABLES_H_

#include <string>

#include "termplan/containers/vector.h"
#include "termplan/tables/course.h"

namespace termplan {

constexpr int kSemesters = 8;
constexpr int kDays = 5;
constexpr int kPeriods = 10;
constexpr int kFreeCell = -1;

// The number of courses in the tables below.
extern int courseNum;
// Indexed by course index.
extern Vector<Course> courses;
// For each course index, its prerequisites' ids in catalogue order.
extern Vector<Vector<std::string>> preCourse;
// courseTable[semester][day][period]: the occupying course index, or kFreeCell.
// Its dimensions never change.
extern Vector<Vector<Vector<int>>> courseTable;

// Empties courses and preCourse, frees every cell and sets courseNum to 0, as
// at start-up, for a process that plans more than once.
void resetTables();

}  // namespace termplan

#endif  // TERMPLAN_TABLES_TABLES_H_
