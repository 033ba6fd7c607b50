// Ordering courses by prerequisites and placing their periods in courseTable.
#ifndef TERMPLAN_SCHEDULE_H_
#define TERMPLAN_SCHEDULE_H_

#include <iostream>

#include "vector.h"

// Course indices that scheduling left incomplete.
struct ScheduleOutcome {
  Vector<int> neverTaken;  // a prerequisite names no course, or the prerequisites form a cycle
  Vector<int> unfinished;  // periods were left unplaced after the last semester
};

// Takes the courses in breadth-first prerequisite order, placing each with
// arrangeCourse and pushing each released course to the semester after the
// prerequisite that released it. Costs courseNum times the number of
// prerequisite entries in id comparisons.
ScheduleOutcome topoSort(std::ostream& progress = std::cout);

// Places courses[index]'s periods from its semester on, moving it to later
// semesters while its semester has no room for the next block, and prints its
// progress line. Returns the number of periods placed.
int arrangeCourse(int index, std::ostream& progress = std::cout);

// Each block finder tries up to five days of `term`, starting at `day` and
// stepping two days at a time (modulo 5); it writes `index` into the first block
// that fits and returns the number of periods written, or 0 when no day fits.
// `day` is left two days past the last day tried.
// REQUIRES: 0 <= term < kSemesters, 0 <= day < kDays.
int findThree(int term, int& day, int index);  // periods 2-4, else 7-9
int findTwo(int term, int& day, int index);    // periods 0-1, else 7-8
int findOne(int term, int& day, int index);    // the lowest free period

#endif  // TERMPLAN_SCHEDULE_H_
