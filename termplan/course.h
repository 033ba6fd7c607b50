// The course record and the planner's program-wide tables.
#ifndef TERMPLAN_COURSE_H_
#define TERMPLAN_COURSE_H_

#include <string>

#include "vector.h"

struct Course {
  std::string id;    // the key by which prerequisites name a course
  std::string name;  // shown in the timetable cells
  int term = 0;      // 0-based semester: the earliest allowed, raised while scheduling
  int hours = 0;     // periods per week
};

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
extern Vector<Vector<Vector<int>>> courseTable;

// Empties courses and preCourse, frees every cell and sets courseNum to 0.
void resetTables();

#endif  // TERMPLAN_COURSE_H_
