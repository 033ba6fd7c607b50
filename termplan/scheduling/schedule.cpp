/*
 * Runs a breadth-first topological sort and places each course in the grid as it leaves the queue.
 * topoSort copies the semesters out of the catalogue and calls arrangeCourse, which cuts a
 * course's periods into blocks of at most three and asks the block finders for room. Both work on
 * the same Schedule, and placement must come before release: arrangeCourse may move a semester on,
 * and dependents are raised from the moved value.
 */
#include "termplan/scheduling/schedule.h"

#include <cassert>
#include <climits>

#include "console_io/shown_text.h"
#include "termplan/containers/list.h"
#include "termplan/scheduling/block_rule.h"
#include "termplan/tables/tables.h"

namespace termplan {

namespace {

// Two and five share no factor, so five steps reach every day once: 0, 2, 4, 1, 3, then 0 again.
void advanceDay(int& day) {
  day = (day + 2) % kDays;
}

// Requires first + length to be at most kPeriods, since the row is indexed directly.
bool blockIsFree(const Vector<int>& periods, int first, int length) {
  for (int period = first; period < first + length; ++period) {
    if (periods[period] != kFreeCell) {
      return false;
    }
  }
  return true;
}

void fillBlock(Vector<int>& periods, int first, int length, int index) {
  for (int period = first; period < first + length; ++period) {
    periods[period] = index;
  }
}

// Places a block where `rule` says it may start.
int findBlock(Grid& courseTable, int term, int& day, int index, const BlockRule& rule) {
  assert(0 <= term && term < kSemesters && 0 <= day && day < kDays &&
         "findThree/findTwo: semester or day outside the grid");
  // Both starts of a day are tried before the next day. When all five days fail, `day` is back at
  // its starting value.
  for (int tried = 0; tried < kDays; ++tried) {
    Vector<int>& periods = courseTable[term][day];
    for (int start : {rule.firstChoice, rule.secondChoice}) {
      if (blockIsFree(periods, start, rule.length)) {
        fillBlock(periods, start, rule.length, index);
        // Stepping on after a success too puts the course's next block on another day.
        advanceDay(day);
        return rule.length;
      }
    }
    advanceDay(day);
  }
  return 0;
}

// Semesters past the last are never scheduled, so saturating keeps them so.
int semesterAfter(int term) {
  return term < INT_MAX ? term + 1 : term;
}

}  // namespace

int findThree(Grid& courseTable, int term, int& day, int index) {
  return findBlock(courseTable, term, day, index, kThreePeriods);
}

int findTwo(Grid& courseTable, int term, int& day, int index) {
  return findBlock(courseTable, term, day, index, kTwoPeriods);
}

int findOne(Grid& courseTable, int term, int& day, int index) {
  assert(0 <= term && term < kSemesters && 0 <= day && day < kDays &&
         "findOne: semester or day outside the grid");
  for (int tried = 0; tried < kDays; ++tried) {
    Vector<int>& periods = courseTable[term][day];
    for (int period = 0; period < kPeriods; ++period) {
      if (periods[period] == kFreeCell) {
        periods[period] = index;
        advanceDay(day);
        return 1;
      }
    }
    advanceDay(day);
  }
  return 0;
}

int arrangeCourse(const Catalogue& catalogue, Schedule& schedule, int index,
                  console_io::OutputBuffer* progress, ProgressText text) {
  const Course& course = catalogue.courses[index];
  // A reference, so the semester reached here is what topoSort later raises dependents from.
  int& term = schedule.term[index];
  if (progress != nullptr && text == ProgressText::kEscaped) {
    console_io::appendEscapedUnsafe(progress->text(), course.id);
    progress->text() += ' ';
    console_io::appendEscapedUnsafe(progress->text(), course.name);
    progress->spill();
  } else if (progress != nullptr) {
    *progress << course.id << " " << course.name;
  }
  int day = 0;
  int placed = 0;
  // A course with no hours, or one already past the last semester, places nothing and returns 0.
  while (placed < course.hours && term < kSemesters) {
    int remaining = course.hours - placed;
    int block;
    // Largest block first: 7 hours go as 3, 3, 1 and 5 hours as 3, 2.
    if (remaining > 2) {
      block = findThree(schedule.courseTable, term, day, index);
    } else if (remaining > 1) {
      block = findTwo(schedule.courseTable, term, day, index);
    } else {
      block = findOne(schedule.courseTable, term, day, index);
    }
    placed += block;
    // No day of this semester fits the block. Blocks already placed stay where they are, so a
    // course can span semesters.
    if (block == 0) {
      ++term;
      day = 0;
    }
  }
  if (progress != nullptr) {
    *progress << "\t√" << '\n';
  }
  return placed;
}

Schedule topoSort(const Catalogue& catalogue, const PrerequisiteIndex& index,
                  console_io::OutputBuffer* progress, ProgressText text) {
  const int courseNum = catalogue.courseNum;
  const Vector<Vector<std::string>>& preCourse = catalogue.preCourse;
  assert(index.indexedCourses() == courseNum && "topoSort: the index is of another catalogue");
  Schedule outcome;
  Vector<CourseOutcome> outcomes(courseNum);
  outcome.courses.swap(outcomes);
  Vector<int> taking(courseNum);
  outcome.takingOrder.swap(taking);
  Vector<int> terms(courseNum);
  for (int i = 0; i < courseNum; ++i) {
    terms[i] = catalogue.courses[i].term;
  }
  outcome.term.swap(terms);
  Vector<int>& term = outcome.term;
  Queue<int> ready;
  Vector<int> inDegree(courseNum);
  for (int i = 0; i < courseNum; ++i) {
    // Entries that name no course count too, so a course with one can stay above zero and never be
    // queued.
    inDegree[i] = preCourse[i].size();
    if (inDegree[i] == 0) {
      ready.push(i);
    }
  }
  // Per id (at its first course), the end of the entries naming it that may
  // still count. An entry whose course was released counts for nothing more,
  // and is dropped when next met, so a repeated id walks only live entries.
  Vector<int> waiting(index.namingEntries());
  for (int p = 0; p < waiting.size(); ++p) {
    waiting[p] = index.dependentAt(p);
  }
  Vector<int> waitingEnd(courseNum);
  for (int i = 0; i < courseNum; ++i) {
    waitingEnd[i] = index.entriesNaming(i).end;
  }

  int taken = 0;
  while (!ready.empty()) {
    int v = ready.front();
    ready.pop();
    CourseOutcome& course = outcome.courses[v];
    course.taken = true;
    // Recorded before arrangeCourse, which may move term[v] on.
    course.termTaken = term[v];
    outcome.takingOrder[taken++] = v;
    course.periodsPlaced = arrangeCourse(catalogue, outcome, v, progress, text);

    // Courses sharing an id share one waitingEnd slot, kept at the first of them.
    int id = index.firstWithId(v);
    int kept = index.entriesNaming(v).begin;
    int lastCounted = -1;
    for (int p = kept; p < waitingEnd[id]; ++p) {
      int j = waiting[p];
      if (inDegree[j] == 0) {
        continue;
      }
      // A list naming the id twice stands in the entries twice, side by side.
      if (j != lastCounted) {
        if (course.countedFor < CourseOutcome::kNamed) {
          course.firstCounted[course.countedFor] = j;
        }
        ++course.countedFor;
        lastCounted = j;
      }
      // Entries still waiting are packed to the front for a later course with the same id.
      if (--inDegree[j] > 0) {
        waiting[kept++] = j;
        continue;
      }
      // With term[v] at 3, a dependent at 1 moves to 4 and one at 5 stays.
      if (term[v] >= term[j]) {
        term[j] = semesterAfter(term[v]);
      }
      outcome.courses[j].releasedBy = v;
      // Reached once per course, since a count of zero is skipped above; `taken` thus stays within
      // courseNum.
      ready.push(j);
    }
    waitingEnd[id] = kept;
  }
  // Drops the unused tail left by courses that were never released.
  outcome.takingOrder.resize(taken);
  return outcome;
}

Schedule topoSort(const Catalogue& catalogue, console_io::OutputBuffer* progress) {
  // The returned Schedule keeps no reference to this local index.
  PrerequisiteIndex index(catalogue);
  return topoSort(catalogue, index, progress);
}

}  // namespace termplan
