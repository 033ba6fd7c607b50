#include "tables.h"

#include "out_of_memory.h"

// Before the tables below, whose building may already run out of memory.
static const bool kOutOfMemoryToldInOneLine =
    (console_io::endOutOfMemoryInOneLine("termplan"), true);

// Created in this order and destroyed in reverse at exit.
int courseNum = 0;
Vector<Course> courses;
Vector<Vector<std::string>> preCourse;
Vector<CourseSource> courseSource;
Vector<Vector<Vector<int>>> courseTable(kSemesters,
                                        Vector<Vector<int>>(kDays,
                                                            Vector<int>(kPeriods, kFreeCell)));

void resetTables() {
  courseNum = 0;
  courses.clear();
  preCourse.clear();
  courseSource.clear();
  for (int semester = 0; semester < kSemesters; ++semester) {
    for (int day = 0; day < kDays; ++day) {
      for (int period = 0; period < kPeriods; ++period) {
        courseTable[semester][day][period] = kFreeCell;
      }
    }
  }
}
