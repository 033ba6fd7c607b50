#include "termplan/outcome/waiting_chains.h"

#include "termplan/tables/tables.h"

namespace termplan {

namespace {

// The first prerequisite of `course` that names a course never taken; -1 when
// every unmet one names no course.
// An entry naming an id some course was taken with was counted.
int firstUntakenPrerequisite(const Catalogue& catalogue, const PrerequisiteIndex& index,
                             const PlacementRecord& record, int course) {
  for (int k = 0; k < catalogue.preCourse[course].size(); ++k) {
    int named = index.courseNamed(course, k);
    if (named >= 0 && record.byId[named].copies == 0) {
      return named;
    }
  }
  return -1;
}

// The cycles found so far, in slots sized once for every course never taken,
// since a Vector grows only a few slots at a time.
class CycleList {
 public:
  CycleList(int untaken, PlacementRecord& record)
      : record_(record), courses_(untaken), cycles_(untaken) {}

  // Lists the cycle that path[from, end) goes round, from its member with the
  // lowest index, and marks its members.
  void keep(const Vector<int>& path, int from, int end) {
    int lowest = from;
    for (int i = from; i < end; ++i) {
      if (path[i] < path[lowest]) {
        lowest = i;
      }
    }
    int begin = listed_;
    int length = end - from;
    for (int i = 0; i < length; ++i) {
      int member = path[from + (lowest - from + i) % length];
      courses_[listed_++] = member;
      record_.courses[member].waiting = Waiting::kOnCycle;
      record_.courses[member].cycle = found_;
    }
    cycles_[found_++] = CycleRange{begin, listed_};
  }

  // Hands the cycles to the record.
  void finish() {
    courses_.resize(listed_);
    cycles_.resize(found_);
    record_.cycleCourses.swap(courses_);
    record_.cycles.swap(cycles_);
  }

 private:
  PlacementRecord& record_;
  Vector<int> courses_;
  Vector<CycleRange> cycles_;
  int listed_ = 0;
  int found_ = 0;
};

}  // namespace

void traceWaiting(const Catalogue& catalogue, const PrerequisiteIndex& index,
                  const Schedule& outcome, PlacementRecord& record) {
  const int courseNum = catalogue.courseNum;
  int untaken = 0;
  for (int i = 0; i < courseNum; ++i) {
    if (!outcome.courses[i].taken) {
      record.courses[i].waitsFor = firstUntakenPrerequisite(catalogue, index, record, i);
      ++untaken;
    }
  }
  // 0: not walked yet; 1: on the walk in hand; 2: done.
  Vector<char> state(courseNum, 0);
  Vector<int> path(untaken);
  CycleList cycles(untaken, record);
  for (int start = 0; start < courseNum; ++start) {
    if (outcome.courses[start].taken || state[start] != 0) {
      continue;
    }
    int length = 0;
    int at = start;
    while (at >= 0 && state[at] == 0) {
      state[at] = 1;
      path[length++] = at;
      at = record.courses[at].waitsFor;
    }
    if (at >= 0 && state[at] == 1) {
      int from = 0;
      while (path[from] != at) {
        ++from;
      }
      cycles.keep(path, from, length);
    }
    // Back along the walk, each course waits on what the one it waits for does.
    for (int i = length - 1; i >= 0; --i) {
      CoursePlacement& course = record.courses[path[i]];
      state[path[i]] = 2;
      if (course.waiting == Waiting::kOnCycle) {
        continue;
      }
      if (course.waitsFor < 0) {
        course.waiting = Waiting::kMissingPrerequisite;
      } else {
        course.waiting = Waiting::kForCourse;
        course.cycle = record.courses[course.waitsFor].cycle;
      }
    }
  }
  cycles.finish();
}

}  // namespace termplan
