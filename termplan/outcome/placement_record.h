// What became of every course: worked out once after scheduling, from the
// catalogue and its schedule, for the warnings, the closing count and
// anything that shows a timetable to a person.
// Fails only for want of memory, as std::bad_alloc.
#ifndef TERMPLAN_OUTCOME_PLACEMENT_RECORD_H_
#define TERMPLAN_OUTCOME_PLACEMENT_RECORD_H_

#include <string>
#include <utility>

#include "termplan/containers/vector.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/scheduling/schedule.h"
#include "termplan/tables/course_source.h"

namespace termplan {

struct Plan;

enum class PlacementStatus {
  kPlacedAsAsked,         // every period in the semester the catalogue asked for
  kLaterByPrerequisites,  // every period in the semester its prerequisites raised it to
  kLaterForRoom,          // every period in one semester past that: that one was full
  kLaterForRun,           // the same, though that one had free periods, none in a run
                          // of the block's length where such blocks go
  kBeforePrerequisite,    // every period in one semester, no later than a prerequisite's
  kSplit,                 // every period placed, across more than one semester
  kPartlyPlaced,          // some periods placed, the rest past the eighth semester
  kNotPlaced,             // no period placed, for the reason its Waiting says
  kNotReadWhole,          // a field of its line could not be read, wherever its periods went
};
constexpr int kPlacementStatuses = 10;

// Why a course was not placed: the first three for one never taken, the
// last two for one taken with nothing to place or no semester left.
enum class Waiting {
  kNothing,              // some period of it was placed, or it was not read whole
  kMissingPrerequisite,  // its only unmet prerequisites name no course
  kOnCycle,              // it is on a cycle of prerequisites
  kForCourse,            // a prerequisite of it was never taken either
  kNoPeriods,            // its periods per week are 0 or fewer
  kPastLastSemester,     // its semester, as asked or raised, is past the eighth
};

struct PlacedCell {
  int semester;
  int day;
  int period;
};

// A prerequisite entry that names no course.
struct UnknownPrerequisite {
  int course;  // whose list holds it
  int entry;   // its place in preCourse[course]
  // What in the id says it is two ids written as one; kNone when nothing does.
  LikelyCause separator;
  int nearest;  // the one course whose id is plainly near it; -1 when none is
  // That course's id, kept here so that telling a million hints does not
  // visit a million courses spread through memory.
  std::string nearestId;
  bool byName = false;  // the entry is that course's name, not an id near its id
};

// One course's record. Its line, id and name stand in the tables, at the same index.
struct CoursePlacement {
  PlacementStatus status = PlacementStatus::kPlacedAsAsked;
  int hoursAsked = 0;
  int termAsked = 0;    // as read, even below 0, where the grid starts at 0
  int takenAt = -1;     // its place in the order courses were taken; -1 if never taken
  int termRaised = -1;  // its semester when taken, after its prerequisites; -1 if never taken
  int releasedBy = -1;  // the prerequisite whose placement released it; -1 when none did
  int periodsPlaced = 0;
  // Its cells are record.cells[cellsBegin, cellsEnd), in grid order.
  int cellsBegin = 0;
  int cellsEnd = 0;
  Waiting waiting = Waiting::kNothing;
  int waitsFor = -1;  // for kForCourse and kOnCycle, the prerequisite it waits for
  int cycle = -1;     // the cycle it is on or waits on, by index into record.cycles
  // For kBeforePrerequisite, the first prerequisite whose semester it is no later than.
  int notAfter = -1;
  // For kLaterForRoom and kLaterForRun, the length of the block that found no
  // room, and the free periods of the semester it was taken for when it came.
  int blockLength = 0;
  int freePeriods = 0;
};

// How the courses sharing an id were taken.
struct IdTaken {
  int copies = 0;  // how many courses with the id were taken
  int first = -1;  // the first of them taken, whose placement counted; -1 when none was
};

// Positions [begin, end) in PlacementRecord::cycleCourses.
struct CycleRange {
  int begin;
  int end;
};

// Invariants: courses is indexed like the catalogue; cells holds every filled
// cell of the schedule's courseTable once, grouped by course; each course on a cycle is in
// exactly one cycle, listed from its member with the lowest index, each
// member followed by the prerequisite it waits for.
struct PlacementRecord {
  // A Vector copies by growing a few slots at a time, so a record is handed
  // on by swapping, in constant time.
  void swap(PlacementRecord& other) {
    courses.swap(other.courses);
    cells.swap(other.cells);
    cycleCourses.swap(other.cycleCourses);
    cycles.swap(other.cycles);
    unknown.swap(other.unknown);
    byId.swap(other.byId);
    std::swap(semestersFromOne, other.semestersFromOne);
    std::swap(coursesAtEight, other.coursesAtEight);
    std::swap(periodsAsked, other.periodsAsked);
  }

  Vector<CoursePlacement> courses;
  Vector<PlacedCell> cells;
  Vector<int> cycleCourses;
  Vector<CycleRange> cycles;
  Vector<UnknownPrerequisite> unknown;  // in catalogue order
  // By the first course with each id (PrerequisiteIndex::firstWithId); the
  // other slots stay empty.
  Vector<IdTaken> byId;
  // No course read whole asks for semester 0, and the earliest asks for 1 or
  // some course asks for 8: the catalogue most likely counts its semesters
  // from 1. (Courses of later years alone may start at 2 or later.)
  bool semestersFromOne = false;
  int coursesAtEight = 0;      // the courses read whole that ask for semester 8
  long long periodsAsked = 0;  // the periods per week all courses ask for, 0 for a negative one
};

// The course that entry `k` of course `j`'s list counted for (the first
// course with the id taken) when it is placed in a semester of the grid no
// earlier than `landed`; -1 otherwise. Only the prerequisite that released a
// course is sure to come a semester before it.
// REQUIRES: plan.record's byId is made.
int prerequisiteNotBefore(const Plan& plan, int j, int k, int landed);

// Makes plan.record from the catalogue, its index and its schedule. Linear in
// the courses, the entries and the unknown ids' lengths.
// REQUIRES: plan.schedule is topoSort's over plan.index and plan.catalogue,
// and plan.record is as a new one is.
void recordPlacements(Plan& plan);

}  // namespace termplan

#endif  // TERMPLAN_OUTCOME_PLACEMENT_RECORD_H_
