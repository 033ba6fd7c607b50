// What topoSort is held against: the scheduling rules written plainly, with
// obvious loops and no care for speed, over the tables as a catalogue loaded
// them. It shares no code with the planner's scheduler and leaves the tables
// as they are.
//
// The rules: a course waits for as many releases as its list has entries; the
// courses waiting for none are ready, in catalogue order, and are taken first
// in, first out. A course taken places its periods from its semester on, a day
// at a time from Monday, stepping two days (modulo 5) after each day tried: a
// block of three at periods 2-4, else 7-9; a block of two at 0-1, else 7-8;
// a single period at the lowest free one; three while more than two are left,
// two while two are. When no day of the semester takes the block, the course
// moves to the next semester and starts again from Monday, until its periods
// are placed or it is past the eighth. Then every entry of every course, in
// catalogue order, that names the taken course's id and belongs to a course
// still waiting counts one release; a course that has all of them is ready,
// raised to the semester after the taken course's when it was not later.
#ifndef TESTS_TERMPLAN_SCHEDULE_REFERENCE_H_
#define TESTS_TERMPLAN_SCHEDULE_REFERENCE_H_

#include <climits>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "termplan/scheduling/schedule.h"
#include "termplan/tables/tables.h"

namespace termplan {

struct ReferenceSchedule {
  std::vector<int> cells;  // [semester * 50 + day * 10 + period]: the course, or -1
  std::vector<int> term;   // each course's semester when scheduling ended
  std::vector<bool> taken;
};

namespace schedule_reference {

inline std::size_t cellAt(int semester, int day, int period) {
  return (static_cast<std::size_t>(semester) * kDays + static_cast<std::size_t>(day)) * kPeriods +
         static_cast<std::size_t>(period);
}

// Places `hours` periods of `course` from `term` on, as the rules say; the
// semester it ends in is left in `term`.
inline void place(ReferenceSchedule& schedule, int course, int hours, int& term) {
  int day = 0;
  int placed = 0;
  while (placed < hours && term < kSemesters) {
    int left = hours - placed;
    int length = left > 2 ? 3 : left;
    std::vector<int> starts;
    if (length == 3) {
      starts = {2, 7};
    } else if (length == 2) {
      starts = {0, 7};
    } else {
      starts = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
    bool found = false;
    for (int tried = 0; tried < kDays && !found; ++tried) {
      for (int start : starts) {
        bool free = true;
        for (int p = start; p < start + length; ++p) {
          free = free && schedule.cells[cellAt(term, day, p)] == -1;
        }
        if (free) {
          for (int p = start; p < start + length; ++p) {
            schedule.cells[cellAt(term, day, p)] = course;
          }
          found = true;
          break;
        }
      }
      day = (day + 2) % kDays;
    }
    if (found) {
      placed += length;
    } else {
      ++term;
      day = 0;
    }
  }
}

}  // namespace schedule_reference

// The schedule the rules give `catalogue`.
inline ReferenceSchedule referenceSchedule(const Catalogue& catalogue) {
  const int n = catalogue.courseNum;
  const Vector<Course>& courses = catalogue.courses;
  const Vector<Vector<std::string>>& preCourse = catalogue.preCourse;
  ReferenceSchedule schedule;
  schedule.cells.assign(std::size_t{kSemesters} * kDays * kPeriods, -1);
  schedule.taken.assign(static_cast<std::size_t>(n), false);
  std::vector<int> waiting(static_cast<std::size_t>(n));
  std::deque<int> ready;
  for (int i = 0; i < n; ++i) {
    schedule.term.push_back(courses[i].term);
    waiting[static_cast<std::size_t>(i)] = preCourse[i].size();
    if (preCourse[i].size() == 0) {
      ready.push_back(i);
    }
  }
  while (!ready.empty()) {
    int v = ready.front();
    ready.pop_front();
    int& term = schedule.term[static_cast<std::size_t>(v)];
    schedule.taken[static_cast<std::size_t>(v)] = true;
    schedule_reference::place(schedule, v, courses[v].hours, term);
    for (int j = 0; j < n; ++j) {
      for (int k = 0; k < preCourse[j].size(); ++k) {
        int& left = waiting[static_cast<std::size_t>(j)];
        if (preCourse[j][k] != courses[v].id || left == 0) {
          continue;
        }
        if (--left == 0) {
          int& raised = schedule.term[static_cast<std::size_t>(j)];
          if (term >= raised) {
            raised = term < INT_MAX ? term + 1 : term;
          }
          ready.push_back(j);
        }
      }
    }
  }
  return schedule;
}

// Where `schedule`'s grid and semesters part from `expected`, or "".
inline std::string differenceFromSchedule(const Schedule& schedule,
                                          const ReferenceSchedule& expected) {
  const Grid& courseTable = schedule.courseTable;
  for (int s = 0; s < kSemesters; ++s) {
    for (int d = 0; d < kDays; ++d) {
      for (int p = 0; p < kPeriods; ++p) {
        int want = expected.cells[schedule_reference::cellAt(s, d, p)];
        if (courseTable[s][d][p] != want) {
          return "semester " + std::to_string(s) + " day " + std::to_string(d) + " period " +
                 std::to_string(p) + " holds " + std::to_string(courseTable[s][d][p]) +
                 " instead of " + std::to_string(want);
        }
      }
    }
  }
  for (int i = 0; i < schedule.term.size(); ++i) {
    if (schedule.term[i] != expected.term[static_cast<std::size_t>(i)]) {
      return "course " + std::to_string(i) + " ends in semester " +
             std::to_string(schedule.term[i]) + " instead of " +
             std::to_string(expected.term[static_cast<std::size_t>(i)]);
    }
  }
  return "";
}

}  // namespace termplan

#endif  // TESTS_TERMPLAN_SCHEDULE_REFERENCE_H_
