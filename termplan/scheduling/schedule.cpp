#include "termplan/scheduling/schedule.h"

#include <cassert>
#include <climits>

#include "console_io/shown_text.h"
#include "termplan/containers/list.h"
#include "termplan/tables/tables.h"

namespace termplan {

namespace {

void advanceDay(int& day) {
  day = (day + 2) % kDays;
}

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

// Places a block of `length` periods starting at `firstChoice`, else at `secondChoice`.
int findBlock(int term, int& day, int index, int length, int firstChoice, int secondChoice) {
  assert(0 <= term && term < kSemesters && 0 <= day && day < kDays &&
         "findThree/findTwo: semester or day outside the grid");
  for (int tried = 0; tried < kDays; ++tried) {
    Vector<int>& periods = courseTable[term][day];
    for (int start : {firstChoice, secondChoice}) {
      if (blockIsFree(periods, start, length)) {
        fillBlock(periods, start, length, index);
        advanceDay(day);
        return length;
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

int findThree(int term, int& day, int index) {
  return findBlock(term, day, index, 3, 2, 7);
}

int findTwo(int term, int& day, int index) {
  return findBlock(term, day, index, 2, 0, 7);
}

int findOne(int term, int& day, int index) {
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

int arrangeCourse(int index, std::ostream& progress, ProgressText text) {
  Course& course = courses[index];
  if (text == ProgressText::kEscaped) {
    console_io::writeEscapedUnsafe(progress, course.id);
    progress << " ";
    console_io::writeEscapedUnsafe(progress, course.name);
  } else {
    progress << course.id << " " << course.name;
  }
  int day = 0;
  int placed = 0;
  while (placed < course.hours && course.term < kSemesters) {
    int remaining = course.hours - placed;
    int block;
    if (remaining > 2) {
      block = findThree(course.term, day, index);
    } else if (remaining > 1) {
      block = findTwo(course.term, day, index);
    } else {
      block = findOne(course.term, day, index);
    }
    placed += block;
    if (block == 0) {
      ++course.term;
      day = 0;
    }
  }
  progress << "\t√" << '\n';
  return placed;
}

ScheduleOutcome topoSort(const PrerequisiteIndex& index, std::ostream& progress,
                         ProgressText text) {
  assert(index.indexedCourses() == courseNum && "topoSort: the index is of other tables");
  ScheduleOutcome outcome{Vector<CourseOutcome>(courseNum), Vector<int>(courseNum)};
  Queue<int> ready;
  Vector<int> inDegree(courseNum);
  for (int i = 0; i < courseNum; ++i) {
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
    course.termTaken = courses[v].term;
    outcome.takingOrder[taken++] = v;
    course.periodsPlaced = arrangeCourse(v, progress, text);

    int id = index.firstWithId(v);
    int kept = index.entriesNaming(v).begin;
    for (int p = kept; p < waitingEnd[id]; ++p) {
      int j = waiting[p];
      if (inDegree[j] == 0) {
        continue;
      }
      if (--inDegree[j] > 0) {
        waiting[kept++] = j;
        continue;
      }
      if (courses[v].term >= courses[j].term) {
        courses[j].term = semesterAfter(courses[v].term);
      }
      outcome.courses[j].releasedBy = v;
      ready.push(j);
    }
    waitingEnd[id] = kept;
  }
  outcome.takingOrder.resize(taken);
  return outcome;
}

ScheduleOutcome topoSort(std::ostream& progress) {
  PrerequisiteIndex index;
  return topoSort(index, progress);
}

}  // namespace termplan
