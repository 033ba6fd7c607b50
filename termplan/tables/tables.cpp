#include "termplan/tables/tables.h"

namespace termplan {

// Created in this order and destroyed in reverse at exit.
int courseNum = 0;
Vector<Course> courses;
Vector<Vector<std::string>> preCourse;
Vector<Vector<Vector<int>>> courseTable(kSemesters,
                                        Vector<Vector<int>>(kDays,
                                                            Vector<int>(kPeriods, kFreeCell)));

void resetTables() {
  courseNum = 0;
  courses.clear();
  preCourse.clear();
  for (int semester = 0; semester < kSemesters; ++semester) {
    for (int day = 0; day < kDays; ++day) {
      for (int period = 0; period < kPeriods; ++period) {
        courseTable[semester][day][period] = kFreeCell;
      }
    }
  }
}

}  // namespace termplan
