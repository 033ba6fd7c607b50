#include "termplan/outcome/placement_record.h"

#include <cassert>

#include "termplan/outcome/nearest_id.h"
#include "termplan/outcome/waiting_chains.h"
#include "termplan/reading/fault_cause.h"
#include "termplan/tables/tables.h"

namespace {

// Every filled cell, grouped by course in one counting pass over the grid.
void collectCells(PlacementRecord& record) {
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

PlacementStatus statusOf(int index, const CoursePlacement& course, const Vector<PlacedCell>& cells,
                         bool taken) {
  if (courseSource[index].fault.field != CourseField::kNone) {
    return PlacementStatus::kNotReadWhole;
  }
  if (!taken) {
    return PlacementStatus::kNotPlaced;
  }
  if (course.periodsPlaced < course.hoursAsked) {
    return PlacementStatus::kPartlyPlaced;
  }
  if (course.cellsBegin == course.cellsEnd) {
    return PlacementStatus::kPlacedAsAsked;  // nothing to place
  }
  int first = cells[course.cellsBegin].semester;
  int last = cells[course.cellsEnd - 1].semester;
  if (first != last) {
    return PlacementStatus::kSplit;
  }
  if (first > course.termRaised) {
    return PlacementStatus::kLaterForRoom;
  }
  int asked = course.termAsked < 0 ? 0 : course.termAsked;
  return first > asked ? PlacementStatus::kLaterByPrerequisites : PlacementStatus::kPlacedAsAsked;
}

void collectUnknown(const PrerequisiteIndex& index, PlacementRecord& record) {
  int unknown = 0;
  for (int j = 0; j < courseNum; ++j) {
    for (int k = 0; k < preCourse[j].size(); ++k) {
      unknown += index.courseNamed(j, k) < 0 ? 1 : 0;
    }
  }
  if (unknown == 0) {
    return;  // the ids are indexed for hints only when one is needed
  }
  NearestIds nearest(index);
  Vector<UnknownPrerequisite> entries(unknown);
  int next = 0;
  for (int j = 0; j < courseNum; ++j) {
    for (int k = 0; k < preCourse[j].size(); ++k) {
      if (index.courseNamed(j, k) >= 0) {
        continue;
      }
      LikelyCause separator = separatorIn(preCourse[j][k]);
      int near = separator == LikelyCause::kNone ? nearest.nearestTo(preCourse[j][k]) : -1;
      entries[next++] =
          UnknownPrerequisite{j, k, separator, near, near < 0 ? std::string() : courses[near].id};
    }
  }
  record.unknown.swap(entries);
}

}  // namespace

const char* statusWords(PlacementStatus status) {
  switch (status) {
    case PlacementStatus::kPlacedAsAsked:
      return "按要求排入";
    case PlacementStatus::kLaterByPrerequisites:
      return "因先修课程推迟";
    case PlacementStatus::kLaterForRoom:
      return "因课时已满推迟";
    case PlacementStatus::kSplit:
      return "拆到多个学期";
    case PlacementStatus::kPartlyPlaced:
      return "未排完（超出第8学期）";
    case PlacementStatus::kNotPlaced:
      return "未能排课";
    case PlacementStatus::kNotReadWhole:
      break;
  }
  return "未能读全";
}

const char* waitingWords(Waiting waiting) {
  return waiting == Waiting::kOnCycle ? "先修课程成环" : "先修课程不存在";
}

PlacementRecord recordPlacements(const PrerequisiteIndex& index, const ScheduleOutcome& outcome) {
  assert(index.indexedCourses() == courseNum && outcome.courses.size() == courseNum &&
         "recordPlacements: the index or the outcome is of other tables");
  PlacementRecord record;
  Vector<CoursePlacement> courseRecords(courseNum);
  record.courses.swap(courseRecords);
  collectCells(record);
  for (int i = 0; i < courseNum; ++i) {
    const CourseOutcome& scheduled = outcome.courses[i];
    CoursePlacement& course = record.courses[i];
    course.hoursAsked = courses[i].hours;
    course.termAsked = courseSource[i].askedTerm;
    course.termRaised = scheduled.taken ? scheduled.termTaken : -1;
    course.releasedBy = scheduled.releasedBy;
    course.periodsPlaced = scheduled.periodsPlaced;
    course.status = statusOf(i, course, record.cells, scheduled.taken);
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
  traceWaiting(index, outcome, record);
  collectUnknown(index, record);
  return record;
}
