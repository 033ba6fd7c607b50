// Ordering a catalogue's courses by prerequisites and placing their periods
// in a timetable grid.
// Fails only for want of memory, as std::bad_alloc.
#ifndef TERMPLAN_SCHEDULING_SCHEDULE_H_
#define TERMPLAN_SCHEDULING_SCHEDULE_H_

#include "console_io/output_buffer.h"
#include "termplan/containers/vector.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/tables/tables.h"

namespace termplan {

// What scheduling did with one course. A course never taken waits for a
// prerequisite that names no course, or for one in a cycle.
struct CourseOutcome {
  static constexpr int kNamed = 3;

  bool taken = false;
  int termTaken = 0;    // its semester when taken, once its prerequisites had raised it
  int releasedBy = -1;  // the course whose placement released it; -1 when it waited for none
  int periodsPlaced = 0;
  // Once taken, the courses listing its id that were still waiting, whose
  // entries it counted for: how many, and the first kNamed of them in
  // catalogue order (-1 where there are fewer). What a repeated id's later
  // copy stood in for.
  int countedFor = 0;
  int firstCounted[kNamed] = {-1, -1, -1};
};

// What scheduling made of a catalogue. Invariants: term and courses are
// indexed by course index; courseTable holds no index outside them.
struct Schedule {
  Grid courseTable = freeGrid();  // where every period went
  // Each course's semester once scheduled: as read, raised by the prerequisite
  // that released it, and moved on while its semester had no room.
  Vector<int> term;
  Vector<CourseOutcome> courses;
  Vector<int> takingOrder;  // the indices of the courses taken, in the order they were

  // Exchanges the two schedules in constant time.
  void swap(Schedule& other) {
    courseTable.swap(other.courseTable);
    term.swap(other.term);
    courses.swap(other.courses);
    takingOrder.swap(other.takingOrder);
  }
};

// How a progress line shows a course's id and name: as the catalogue has
// them, for a pipe or a file whose bytes a tool compares; or by the message
// rule (console_io::escapedUnsafe), for a terminal, on which a catalogue's
// control bytes and bidirectional marks would act.
enum class ProgressText { kAsRead, kEscaped };

// Takes the courses in breadth-first prerequisite order, placing each with
// arrangeCourse and pushing each released course to the semester after the
// prerequisite that released it. Releases visit the entries naming the placed
// course's id in catalogue order, as a scan over every entry would: a
// prerequisite listed twice counts twice, and each course of a shared id counts
// again for every entry naming it. Linear in the courses and entries.
// REQUIRES: `index` was built from `catalogue`.
Schedule topoSort(const Catalogue& catalogue, const PrerequisiteIndex& index,
                  console_io::OutputBuffer* progress, ProgressText text = ProgressText::kAsRead);
// As above, over an index built for the call: the planner's entry point in
// its plain form, which only the tests call (the planner and the viewer build
// the index they go on to use).
Schedule topoSort(const Catalogue& catalogue, console_io::OutputBuffer* progress = nullptr);

// Places course `index`'s periods in schedule.courseTable from its semester
// schedule.term[index] on, moving it to later semesters while its semester
// has no room for the next block, and prints its progress line on `progress`
// (none where it is null). Returns the
// number of periods placed.
// REQUIRES: `schedule` is being made of `catalogue`.
int arrangeCourse(const Catalogue& catalogue, Schedule& schedule, int index,
                  console_io::OutputBuffer* progress = nullptr,
                  ProgressText text = ProgressText::kAsRead);

// Each block finder tries up to five days of `term` in `courseTable`, starting at `day` and
// stepping two days at a time (modulo 5); it writes `index` into the first block
// that fits and returns the number of periods written, or 0 when no day fits.
// `day` is left two days past the last day tried.
// REQUIRES: 0 <= term < kSemesters, 0 <= day < kDays.
int findThree(Grid& courseTable, int term, int& day, int index);  // periods 2-4, else 7-9
int findTwo(Grid& courseTable, int term, int& day, int index);    // periods 0-1, else 7-8
int findOne(Grid& courseTable, int term, int& day, int index);    // the lowest free period

}  // namespace termplan

#endif  // TERMPLAN_SCHEDULING_SCHEDULE_H_
