/*
 * Turns the tables and a finished schedule into warning lines, changing neither. reportIds needs
 * only the tables and the index, while reportSchedule also reads what topoSort left behind: the
 * outcome, and the terms in courses that placement raised. Its three helpers run in a fixed order,
 * from courses left out to courses placed too early, and a total closes them. They share one
 * Warnings object, whose count decides whether that total appears.
 */
#include "schedule_report.h"

#include <cassert>

#include "tables.h"

namespace {

void reportNeverTaken(const ScheduleOutcome& outcome, Warnings& warnings) {
  for (int i = 0; i < courseNum; ++i) {
    if (!outcome.courses[i].taken) {
      warnings.general() << "未能排课（先修课程无法满足）：" << courses[i].id << " "
                         << courses[i].name << '\n';
    }
  }
}

// Walks takingOrder, so a course never taken is not told a second time here, and the lines follow
// the order of placing.
void reportUnfinished(const ScheduleOutcome& outcome, Warnings& warnings) {
  for (Vector<int>::const_iterator it = outcome.takingOrder.begin();
       it != outcome.takingOrder.end(); ++it) {
    if (!outcome.courses[*it].inFull) {
      warnings.general() << "未排完（超出第8学期）：" << courses[*it].id << " " << courses[*it].name
                         << '\n';
    }
  }
}

// Per first course of an id, the first course with that id taken; -1 when none was.
Vector<int> firstTakenById(const PrerequisiteIndex& index, const ScheduleOutcome& outcome) {
  Vector<int> firstTaken(courseNum, -1);
  for (Vector<int>::const_iterator it = outcome.takingOrder.begin();
       it != outcome.takingOrder.end(); ++it) {
    int id = index.firstWithId(*it);
    // takingOrder runs from the earliest taken, so the first course met for an id stays and later
    // ones sharing it are passed over.
    if (firstTaken[id] < 0) {
      firstTaken[id] = *it;
    }
  }
  return firstTaken;
}

// Only the prerequisite that released a course is sure to come a semester
// before it; the others may have been placed as late or later.
void reportPlacedTooEarly(const PrerequisiteIndex& index, const ScheduleOutcome& outcome,
                          Warnings& warnings) {
  Vector<int> firstTaken = firstTakenById(index, outcome);
  for (int j = 0; j < courseNum; ++j) {
    const CourseOutcome& dependent = outcome.courses[j];
    if (!dependent.taken || dependent.firstSemester >= kSemesters) {
      continue;
    }
    for (int k = 0; k < preCourse[j].size(); ++k) {
      int named = index.courseNamed(j, k);
      int prerequisite = named < 0 ? -1 : firstTaken[named];
      // Passes over ids of which no course was taken and prerequisites that ran past the grid. The
      // prerequisite's term is the semester its placement ended in: if that is 2, a dependent
      // starting in 2 is told and one starting in 3 is not.
      if (prerequisite < 0 || courses[prerequisite].term >= kSemesters ||
          dependent.firstSemester > courses[prerequisite].term) {
        continue;
      }
      warnings.aboutLine(courseLine[j])
          << courses[j].id << " " << courses[j].name << " 排在第" << dependent.firstSemester + 1
          << "学期，不晚于先修课程 " << courses[prerequisite].id << " "
          << courses[prerequisite].name << "（第" << courses[prerequisite].term + 1 << "学期）"
          << '\n';
    }
  }
}

}  // namespace

void reportIds(const PrerequisiteIndex& index, Warnings& warnings) {
  assert(index.indexedCourses() == courseNum && "reportIds: the index is of other tables");
  for (int i = 0; i < courseNum; ++i) {
    int first = index.firstWithId(i);
    // With three courses of one id, the second and the third both point to the first one's line.
    if (first != i) {
      warnings.aboutLine(courseLine[i])
          << "课程号" << courses[i].id << "与第" << courseLine[first] << "行重复" << '\n';
    }
    for (int k = 0; k < preCourse[i].size(); ++k) {
      if (index.courseNamed(i, k) < 0) {
        warnings.aboutLine(courseLine[i]) << "先修课程" << preCourse[i][k] << "不存在" << '\n';
      }
    }
  }
}

void reportSchedule(const PrerequisiteIndex& index, const ScheduleOutcome& outcome,
                    Warnings& warnings) {
  assert(index.indexedCourses() == courseNum && outcome.courses.size() == courseNum &&
         "reportSchedule: the index or the outcome is of other tables");
  reportNeverTaken(outcome, warnings);
  reportUnfinished(outcome, warnings);
  reportPlacedTooEarly(index, outcome, warnings);
  // The count includes lines told earlier through the same object, so a warning from reportIds
  // also brings the total.
  if (warnings.count() == 0) {
    return;
  }
  int inFull = 0;
  for (int i = 0; i < courseNum; ++i) {
    inFull += outcome.courses[i].inFull ? 1 : 0;
  }
  warnings.general() << "共" << courseNum << "门课程，" << inFull << "门完整排入课表" << '\n';
}
