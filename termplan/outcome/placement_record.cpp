#include "termplan/outcome/placement_record.h"

#include <algorithm>
#include <cassert>

#include "termplan/outcome/nearest_id.h"
#include "termplan/outcome/plan.h"
#include "termplan/outcome/waiting_chains.h"
#include "termplan/reading/fault_cause.h"
#include "termplan/tables/tables.h"

namespace termplan {

namespace {

// Every filled cell, grouped by course in one counting pass over the grid.
void collectCells(int courseNum, const Grid& courseTable, PlacementRecord& record) {
  Vector<int> start(courseNum + 1, 0);
  for (int s = 0; s < kSemesters; ++s) {
    for (int d = 0; d < kDays; ++d) {
      for (int p = 0; p < kPeriods; ++p) {
        int course = courseTable[s][d][p];
        if (course != kFreeCell) {
          ++start[course + 1];
        }
      }
    }
  }
  for (int c = 0; c < courseNum; ++c) {
    start[c + 1] += start[c];
    record.courses[c].cellsBegin = start[c];
    record.courses[c].cellsEnd = start[c];
  }
  Vector<PlacedCell> cells(start[courseNum]);
  for (int s = 0; s < kSemesters; ++s) {
    for (int d = 0; d < kDays; ++d) {
      for (int p = 0; p < kPeriods; ++p) {
        int course = courseTable[s][d][p];
        if (course != kFreeCell) {
          cells[record.courses[course].cellsEnd++] = PlacedCell{s, d, p};
        }
      }
    }
  }
  record.cells.swap(cells);
}

// The first prerequisite of course `j` placed in semester `landed` or later;
// -1 when none is.
int firstNotBefore(const Plan& plan, int j, int landed) {
  for (int k = 0; k < plan.catalogue.preCourse[j].size(); ++k) {
    int prerequisite = prerequisiteNotBefore(plan, j, k, landed);
    if (prerequisite >= 0) {
      return prerequisite;
    }
  }
  return -1;
}

// Why course `i`, placed whole in a semester past the one it was taken for,
// moved: that semester was full when it came, or it had free periods but no
// run of the first block's length where such blocks go.
PlacementStatus movedFor(int i, const Grid& courseTable, PlacementRecord& record) {
  CoursePlacement& course = record.courses[i];
  int occupied = 0;
  for (int d = 0; d < kDays; ++d) {
    for (int p = 0; p < kPeriods; ++p) {
      int holder = courseTable[course.termRaised][d][p];
      occupied += holder != kFreeCell && record.courses[holder].takenAt < course.takenAt ? 1 : 0;
    }
  }
  int hours = course.hoursAsked;
  course.blockLength = hours > 2 ? 3 : hours > 1 ? 2 : 1;
  course.freePeriods = kDays * kPeriods - occupied;
  // A single period goes in any free one, so only a full semester moves it.
  bool full = occupied == kDays * kPeriods || course.blockLength == 1;
  return full ? PlacementStatus::kLaterForRoom : PlacementStatus::kLaterForRun;
}

PlacementStatus statusOf(int i, Plan& plan, bool taken) {
  PlacementRecord& record = plan.record;
  CoursePlacement& course = record.courses[i];
  if (plan.catalogue.courseSource[i].fault.field != CourseField::kNone) {
    return PlacementStatus::kNotReadWhole;
  }
  if (!taken) {
    return PlacementStatus::kNotPlaced;
  }
  if (course.periodsPlaced == 0) {
    course.waiting = course.hoursAsked <= 0 ? Waiting::kNoPeriods : Waiting::kPastLastSemester;
    return PlacementStatus::kNotPlaced;
  }
  if (course.periodsPlaced < course.hoursAsked) {
    return PlacementStatus::kPartlyPlaced;
  }
  int first = record.cells[course.cellsBegin].semester;
  int last = record.cells[course.cellsEnd - 1].semester;
  if (first != last) {
    return PlacementStatus::kSplit;
  }
  course.notAfter = firstNotBefore(plan, i, first);
  if (course.notAfter >= 0) {
    return PlacementStatus::kBeforePrerequisite;
  }
  if (first > course.termRaised) {
    return movedFor(i, plan.schedule.courseTable, record);
  }
  int asked = course.termAsked < 0 ? 0 : course.termAsked;
  return first > asked ? PlacementStatus::kLaterByPrerequisites : PlacementStatus::kPlacedAsAsked;
}

// The courses first with their id, sorted by name, to find the one course a
// prerequisite written as a name means.
class CoursesByName {
 public:
  CoursesByName(const Vector<Course>& courses, const PrerequisiteIndex& index) : courses_(courses) {
    const int courseNum = index.indexedCourses();
    int first = 0;
    for (int c = 0; c < courseNum; ++c) {
      first += index.firstWithId(c) == c ? 1 : 0;
    }
    Vector<int> sorted(first);
    int next = 0;
    for (int c = 0; c < courseNum; ++c) {
      if (index.firstWithId(c) == c) {
        sorted[next++] = c;
      }
    }
    if (next > 0) {
      std::stable_sort(&sorted[0], &sorted[0] + next,
                       [&courses](int a, int b) { return courses[a].name < courses[b].name; });
    }
    sorted_.swap(sorted);
  }

  // The one course named `name`; -1 when none is or more than one is.
  int named(const std::string& name) const {
    if (sorted_.size() == 0) {
      return -1;
    }
    const int* begin = &sorted_[0];
    const int* end = begin + sorted_.size();
    const int* first = std::lower_bound(
        begin, end, name, [this](int c, const std::string& n) { return courses_[c].name < n; });
    if (first == end || courses_[*first].name != name) {
      return -1;
    }
    return first + 1 != end && courses_[first[1]].name == name ? -1 : *first;
  }

 private:
  const Vector<Course>& courses_;
  Vector<int> sorted_;  // Invariant: by name, each course first with its id once
};

void collectUnknown(const Catalogue& catalogue, const PrerequisiteIndex& index,
                    PlacementRecord& record) {
  const int courseNum = catalogue.courseNum;
  const Vector<Course>& courses = catalogue.courses;
  const Vector<Vector<std::string>>& preCourse = catalogue.preCourse;
  int unknown = 0;
  for (int j = 0; j < courseNum; ++j) {
    for (int k = 0; k < preCourse[j].size(); ++k) {
      unknown += index.courseNamed(j, k) < 0 ? 1 : 0;
    }
  }
  if (unknown == 0) {
    return;  // the ids are indexed for hints only when one is needed
  }
  NearestIds nearest(catalogue, index);
  CoursesByName byName(courses, index);
  Vector<UnknownPrerequisite> entries(unknown);
  int next = 0;
  for (int j = 0; j < courseNum; ++j) {
    for (int k = 0; k < preCourse[j].size(); ++k) {
      if (index.courseNamed(j, k) >= 0) {
        continue;
      }
      LikelyCause separator = separatorIn(preCourse[j][k]);
      int near = separator == LikelyCause::kNone ? nearest.nearestTo(preCourse[j][k]) : -1;
      bool isName = false;
      if (separator == LikelyCause::kNone && near < 0) {
        near = byName.named(preCourse[j][k]);
        isName = near >= 0;
      }
      entries[next++] = UnknownPrerequisite{
          j, k, separator, near, near < 0 ? std::string() : courses[near].id, isName};
    }
  }
  record.unknown.swap(entries);
}

// Many a catalogue numbers its semesters 1 to 8; the grid numbers them 0 to
// 7. One with no course at 0 whose earliest course asks for 1, or with a
// course asking for 8, most likely does; one whose courses start later and
// stop at 7 is of later years, and one with a course at 0 counts from 0.
void noteSemesterCounting(const Catalogue& catalogue, PlacementRecord& record) {
  int earliest = -1;
  for (int i = 0; i < catalogue.courseNum; ++i) {
    if (catalogue.courseSource[i].fault.field == CourseField::kNone) {
      const int asked = std::max(record.courses[i].termAsked, 0);  // below 0 reads as 0
      earliest = earliest < 0 ? asked : std::min(earliest, asked);
      record.coursesAtEight += asked == kSemesters ? 1 : 0;
    }
    record.periodsAsked += std::max(record.courses[i].hoursAsked, 0);
  }
  record.semestersFromOne = earliest == 1 || (earliest > 1 && record.coursesAtEight > 0);
}

}  // namespace

int prerequisiteNotBefore(const Plan& plan, int j, int k, int landed) {
  int named = plan.index.courseNamed(j, k);
  int prerequisite = named < 0 ? -1 : plan.record.byId[named].first;
  const Vector<int>& term = plan.schedule.term;
  bool notBefore =
      prerequisite >= 0 && term[prerequisite] < kSemesters && landed <= term[prerequisite];
  return notBefore ? prerequisite : -1;
}

void recordPlacements(Plan& plan) {
  const Catalogue& catalogue = plan.catalogue;
  const PrerequisiteIndex& index = plan.index;
  const Schedule& outcome = plan.schedule;
  const int courseNum = catalogue.courseNum;
  assert(index.indexedCourses() == courseNum && outcome.courses.size() == courseNum &&
         "recordPlacements: the index or the schedule is of another catalogue");
  PlacementRecord& record = plan.record;
  Vector<CoursePlacement> courseRecords(courseNum);
  record.courses.swap(courseRecords);
  collectCells(courseNum, outcome.courseTable, record);
  for (int i = 0; i < courseNum; ++i) {
    const CourseOutcome& scheduled = outcome.courses[i];
    CoursePlacement& course = record.courses[i];
    course.hoursAsked = catalogue.courses[i].hours;
    course.termAsked = catalogue.courseSource[i].askedTerm;
    course.termRaised = scheduled.taken ? scheduled.termTaken : -1;
    course.releasedBy = scheduled.releasedBy;
    course.periodsPlaced = scheduled.periodsPlaced;
  }
  Vector<IdTaken> byId(courseNum);
  for (int taken = 0; taken < outcome.takingOrder.size(); ++taken) {
    int course = outcome.takingOrder[taken];
    record.courses[course].takenAt = taken;
    IdTaken& id = byId[index.firstWithId(course)];
    if (id.copies++ == 0) {
      id.first = course;
    }
  }
  record.byId.swap(byId);
  traceWaiting(catalogue, index, outcome, record);
  // The statuses ask which courses were taken before which.
  for (int i = 0; i < courseNum; ++i) {
    record.courses[i].status = statusOf(i, plan, outcome.courses[i].taken);
  }
  collectUnknown(catalogue, index, record);
  noteSemesterCounting(catalogue, record);
}

}  // namespace termplan
