/*
 * Turns a finished placement record into warning lines in Chinese. tellPlacements walks the
 * catalogue once by index and calls the small tell functions for each course in a fixed order;
 * each asks the Warnings for a stream, about a catalogue line or general, and ends its line with
 * its own newline. Some leave a matter to another: a semester past the last is told by
 * tellSemester, so tellNotPlaced and tellPartlyPlaced may hold back. The plan is only read, and
 * what passes from course to course sits in tellPlacements' locals and in the Warnings.
 */
#include "termplan/outcome/placement_report.h"

#include <cassert>
#include <ostream>

#include "console_io/quoted.h"
#include "console_io/shown_text.h"
#include "termplan/outcome/counted_for.h"
#include "termplan/outcome/plan.h"
#include "termplan/reading/encoding_check.h"
#include "termplan/reading/fault_cause.h"
#include "termplan/tables/tables.h"

namespace termplan {

namespace {

// Catalogue text as a message shows it, so that none of it acts on the terminal.
struct Shown {
  // A reference, not a copy: a Shown is made for the statement that prints it and must not outlive
  // its string.
  const std::string& text;
};
Shown shown(const std::string& text) {
  return Shown{text};
}
std::ostream& operator<<(std::ostream& out, Shown shown) {
  console_io::writeEscapedUnsafe(out, shown.text);
  return out;
}

// A course as the messages name it: its id and its name.
struct Named {
  const Plan& plan;
  int course;
};
std::ostream& operator<<(std::ostream& out, Named named) {
  // The index is used unchecked, so callers rule out -1, which the record uses for no course,
  // before they make a Named.
  const Course& course = named.plan.catalogue.courses[named.course];
  return out << shown(course.id) << " " << shown(course.name);
}

long long lineOf(const Plan& plan, int course) {
  return plan.catalogue.courseSource[course].line;
}

void tellFault(const Plan& plan, int i, Warnings& warnings) {
  std::ostream& line = warnings.aboutLine(lineOf(plan, i));
  describeFault(plan.catalogue.courseSource[i].fault, line);
  line << '\n';
}

// The two cases differ in effect: a negative semester is scheduled as 0 and the course may still
// fit, while one of kSemesters or more has no place in the grid, and this line then stands in for
// the later one on its placement.
void tellSemester(const Plan& plan, int i, const CoursePlacement& course, Warnings& warnings) {
  if (course.termAsked < 0) {
    warnings.aboutLine(lineOf(plan, i)) << "开课学期为负数，按0读取" << '\n';
  } else if (course.termAsked >= kSemesters) {
    warnings.aboutLine(lineOf(plan, i)) << Named{plan, i} << " 的开课学期为" << course.termAsked
                                        << "，没有这个学期（" << kSemestersFromZero << "）" << '\n';
  }
}

// The courses that taking `copy` counted for, the first few by name.
void tellCountedFor(const Plan& plan, const CountedFor& countedFor, int copy, std::ostream& line) {
  int first[CountedFor::kNamed];
  int named = 0;
  // `counted` is the full number and `named` how many of them were put in `first`. With 5 counted
  // and 3 named, three courses are written out and the total of 5 follows; with none counted the
  // line gets nothing.
  int counted = countedFor.of(copy, first, named);
  for (int k = 0; k < named; ++k) {
    line << (k == 0 ? "，这一门也算作" : "、") << Named{plan, first[k]} << "（第"
         << lineOf(plan, first[k]) << "行）";
  }
  if (counted > named) {
    line << "等" << counted << "门课程";
  }
  if (counted > 0) {
    line << "的先修课程" << shown(plan.catalogue.courses[copy].id);
  }
}

// REQUIRES: an earlier course has the id of course `i`, so that `first` is another course. What
// the repeat did to prerequisites is told only when `i` was taken, since a course never taken
// counted for nobody.
void tellRepeatedId(const Plan& plan, int i, const PlacementRecord& record,
                    const PrerequisiteIndex& index, const CountedFor& countedFor,
                    Warnings& warnings) {
  int first = index.firstWithId(i);
  std::ostream& line = warnings.aboutLine(lineOf(plan, i));
  line << "课程号" << shown(plan.catalogue.courses[i].id) << "与第" << lineOf(plan, first)
       << "行重复";
  if (record.courses[i].takenAt >= 0) {
    if (record.courses[first].takenAt >= 0) {
      line << "，两门都排入课表";
    }
    tellCountedFor(plan, countedFor, i, line);
  }
  line << '\n';
}

void tellUnknown(const Plan& plan, const UnknownPrerequisite& unknown, Warnings& warnings) {
  const std::string& id = plan.catalogue.preCourse[unknown.course][unknown.entry];
  std::ostream& line = warnings.aboutLine(lineOf(plan, unknown.course));
  line << "先修课程" << console_io::quoted(id) << "不存在";
  // At most one hint is given, the surest first: a sign that two ids were written as one outranks
  // any nearby id, and a match by course name gets its own wording because the entry is then spelt
  // correctly but is the wrong field.
  if (unknown.separator != LikelyCause::kNone) {
    line << separatorAdvice(unknown.separator);
  } else if (unknown.nearest >= 0 && unknown.byName) {
    line << "，是否为" << shown(unknown.nearestId) << "？（" << console_io::quoted(id)
         << "是它的课程名，先修课程应写课程号）";
  } else if (unknown.nearest >= 0) {
    line << "，是否为" << shown(unknown.nearestId) << "？";
  }
  line << '\n';
}

// A cycle of up to kCycleToldWhole courses is told whole; a longer one by its
// first kCycleNamedFirst courses, its last and its count, so that a cycle
// of a million courses is still one short line.
constexpr int kCycleToldWhole = 8;
constexpr int kCycleNamedFirst = 3;

void tellCycleMember(const Plan& plan, int member, std::ostream& line) {
  line << shown(plan.catalogue.courses[member].id) << "（第" << lineOf(plan, member) << "行）→ ";
}

void tellCycle(const Plan& plan, const PlacementRecord& record, int cycle, Warnings& warnings) {
  CycleRange range = record.cycles[cycle];
  int members = range.end - range.begin;
  std::ostream& line = warnings.general();
  if (members <= kCycleToldWhole) {
    line << "先修课程成环：";
    for (int p = range.begin; p < range.end; ++p) {
      tellCycleMember(plan, record.cycleCourses[p], line);
    }
  } else {
    // A cycle of 9 shows positions 0, 1 and 2, the ellipsis, then position 8. Since
    // kCycleToldWhole is above kCycleNamedFirst, the last member is never one of the first already
    // shown.
    line << "先修课程成环（共" << members << "门课程）：";
    for (int p = range.begin; p < range.begin + kCycleNamedFirst; ++p) {
      tellCycleMember(plan, record.cycleCourses[p], line);
    }
    line << "… → ";
    tellCycleMember(plan, record.cycleCourses[range.end - 1], line);
  }
  // Each member ends in an arrow, so the first id is written again to close the chain: A → B → A.
  line << shown(plan.catalogue.courses[record.cycleCourses[range.begin]].id) << '\n';
}

void tellNotPlaced(const Plan& plan, int i, const PlacementRecord& record, Warnings& warnings) {
  const CoursePlacement& course = record.courses[i];
  // These two reasons arise only after a course was taken. For such a course a semester past the
  // last explains enough; one never taken is still told what it waits for, whatever semester it
  // asked for.
  bool taken =
      course.waiting == Waiting::kPastLastSemester || course.waiting == Waiting::kNoPeriods;
  if (taken && course.termAsked >= kSemesters) {
    return;  // told with its semester
  }
  std::ostream& line = warnings.aboutLine(lineOf(plan, i));
  if (course.waiting == Waiting::kNoPeriods) {
    line << Named{plan, i} << " 的周学时为" << course.hoursAsked
         << (course.hoursAsked < 0 ? "（负数）" : "") << "，没有学时可排" << '\n';
    return;
  }
  line << Named{plan, i} << " 未能排课（";
  switch (course.waiting) {
    case Waiting::kPastLastSemester:
      // With a releasing prerequisite, the course may have been raised past the end by it, so that
      // prerequisite is named; without one the bare fact is told.
      if (course.releasedBy >= 0) {
        line << "须排在先修课程" << Named{plan, course.releasedBy} << "之后，";
      }
      line << "已超出第8学期";
      break;
    case Waiting::kMissingPrerequisite:
    case Waiting::kNothing:
    case Waiting::kOnCycle:
    // kNoPeriods has already returned above; it is listed so that the switch names every Waiting
    // and needs no default.
    case Waiting::kNoPeriods:
      line << waitingWords(course.waiting);
      break;
    case Waiting::kForCourse:
      // A course behind a cycle is pointed to the cycle's first listed member, the same id that
      // opens the chain tellCycle has already told. Otherwise waitsFor holds a course, since
      // traceWaiting gives kForCourse only where it is not -1.
      if (course.cycle >= 0) {
        int head = record.cycleCourses[record.cycles[course.cycle].begin];
        line << "等待" << shown(plan.catalogue.courses[head].id) << "（第" << lineOf(plan, head)
             << "行）所在的先修课程环";
      } else {
        line << "先修课程" << Named{plan, course.waitsFor} << "未能排课";
      }
      break;
  }
  line << "）" << '\n';
}

void tellPartlyPlaced(const Plan& plan, int i, const PlacementRecord& record, Warnings& warnings) {
  const CoursePlacement& course = record.courses[i];
  if (course.termAsked >= kSemesters) {
    return;  // told with its semester
  }
  std::ostream& line = warnings.aboutLine(lineOf(plan, i));
  line << Named{plan, i} << " 只排入" << course.periodsPlaced << "/" << course.hoursAsked
       << "学时（" << whereItWent(record, course) << "），其余超出第8学期" << '\n';
}

void tellSplit(const Plan& plan, int i, const PlacementRecord& record, Warnings& warnings) {
  std::ostream& line = warnings.aboutLine(lineOf(plan, i));
  line << Named{plan, i} << " 拆开排入：";
  line << whereItWent(record, record.courses[i]);
  line << '\n';
}

// A course is released once its entries were counted as often as it has
// them; an id two courses share counts twice, and can stand in for a
// prerequisite that was never met.
void tellTakenAnyway(const Plan& plan, int i, const PlacementRecord& record,
                     const PrerequisiteIndex& index, Warnings& warnings) {
  bool unmet = false;
  int repeated = -1;
  for (int k = 0; k < plan.catalogue.preCourse[i].size(); ++k) {
    int named = index.courseNamed(i, k);
    // An entry is unmet when it names no course or when no course with its id was taken. Say the
    // entries are A and B, two taken courses share A, and B was never taken: A counts twice, which
    // makes up the two needed, so `unmet` is true and `repeated` is A.
    int copies = named < 0 ? 0 : record.byId[named].copies;
    unmet = unmet || copies == 0;
    if (copies > 1 && repeated < 0) {
      repeated = named;
    }
  }
  // Both are needed: a repeated id does no harm when every entry was met.
  if (unmet && repeated >= 0) {
    warnings.aboutLine(lineOf(plan, i))
        << Named{plan, i} << " 有先修课程未能满足，仍排入课表：重复的课程号"
        << shown(plan.catalogue.courses[repeated].id) << "为它计了不止一次" << '\n';
  }
}

// Each prerequisite placed no earlier than the course, as prerequisiteNotBefore finds it.
void tellNoLaterThan(const Plan& plan, int j, const PlacementRecord& record, Warnings& warnings) {
  const CoursePlacement& dependent = record.courses[j];
  if (dependent.cellsBegin == dependent.cellsEnd) {
    return;
  }
  // Cells are in grid order, so the first one tells where the course begins; the test above keeps
  // this from reading another course's cell.
  int landed = record.cells[dependent.cellsBegin].semester;
  for (int k = 0; k < plan.catalogue.preCourse[j].size(); ++k) {
    int prerequisite = prerequisiteNotBefore(plan, j, k, landed);
    if (prerequisite < 0) {
      continue;
    }
    // One number serves two scales. A prerequisite in semester 2 of the grid is shown as the 3rd
    // semester, and 3 is also the value to write in the catalogue, which counts from 0, to land
    // one semester after it.
    warnings.aboutLine(lineOf(plan, j))
        << Named{plan, j} << " 排在第" << landed + 1 << "学期，不晚于先修课程 "
        << Named{plan, prerequisite} << "（第" << plan.schedule.term[prerequisite] + 1 << "学期）："
        << shown(plan.catalogue.courses[j].id) << "的开课学期应写"
        << plan.schedule.term[prerequisite] + 1 << "或更大" << '\n';
  }
}

// Said once, with the fix.
void tellOneBased(const PlacementRecord& record, Warnings& warnings) {
  if (record.semestersFromOne) {
    warnings.general() << semestersNote(record) << '\n';
  }
}

void tellCount(const Plan& plan, const PlacementRecord& record, Warnings& warnings) {
  // Indexed by the status's own value, so kPlacementStatuses must stay above the largest
  // enumerator.
  int counted[kPlacementStatuses] = {};
  for (int i = 0; i < plan.catalogue.courseNum; ++i) {
    ++counted[static_cast<int>(record.courses[i].status)];
  }
  auto count = [&counted](PlacementStatus status) { return counted[static_cast<int>(status)]; };
  std::ostream& line = warnings.general();
  // The first four statuses all mean every period placed in one semester with no prerequisite
  // broken, so they are summed as placed in full. Each course has one status, so the parts add up
  // to the total: 10 courses may give 7 in full, 2 split and 1 not placed.
  line << "共" << plan.catalogue.courseNum << "门课程："
       << count(PlacementStatus::kPlacedAsAsked) + count(PlacementStatus::kLaterByPrerequisites) +
              count(PlacementStatus::kLaterForRoom) + count(PlacementStatus::kLaterForRun)
       << "门完整排入课表";
  for (PlacementStatus other : {PlacementStatus::kBeforePrerequisite, PlacementStatus::kSplit,
                                PlacementStatus::kPartlyPlaced, PlacementStatus::kNotPlaced,
                                PlacementStatus::kNotReadWhole}) {
    if (count(other) > 0) {
      line << "，" << count(other) << "门" << statusWords(other);
    }
  }
  // A count that could not be used has already said that nothing was read.
  if (plan.catalogue.notes.countUsable && plan.catalogue.notes.leftOut.size() > 0) {
    // Lines left out never became courses and are not in courseNum, hence the separate clause.
    line << "；另有" << plan.catalogue.notes.leftOut.size() << "行课程未读入";
  }
  line << '\n';
}

}  // namespace

std::string whereItWent(const PlacementRecord& record, const CoursePlacement& course) {
  int periods[kSemesters] = {};
  for (int c = course.cellsBegin; c < course.cellsEnd; ++c) {
    // Semesters are counted from 0 here and shown from 1: cells in semesters 0, 0, 0, 1, 1 give 3
    // periods in the 1st and 2 in the 2nd. Semesters without a cell are skipped.
    ++periods[record.cells[c].semester];
  }
  std::string where;
  for (int s = 0; s < kSemesters; ++s) {
    if (periods[s] > 0) {
      where += (where.empty() ? "第" : "，第") + std::to_string(s + 1) + "学期" +
               std::to_string(periods[s]) + "学时";
    }
  }
  return where;
}

void tellPlacements(const Plan& plan, Warnings& warnings) {
  const PlacementRecord& record = plan.record;
  const PrerequisiteIndex& index = plan.index;
  assert(index.indexedCourses() == plan.catalogue.courseNum &&
         record.courses.size() == plan.catalogue.courseNum &&
         "tellPlacements: the index or the record is of other tables");
  Vector<bool> cycleTold(record.cycles.size(), false);
  CountedFor countedFor(record, index);
  // A single cursor over record.unknown for the whole walk. It works because that list is in
  // catalogue order; an entry out of order would stop it, and no later one would be told.
  int unknown = 0;
  for (int i = 0; i < plan.catalogue.courseNum; ++i) {
    const CoursePlacement& course = record.courses[i];
    const ReadFault& fault = plan.catalogue.courseSource[i].fault;
    // A field that could not be read replaces the word on the semester, whose value may not be
    // what the line meant.
    if (fault.field != CourseField::kNone) {
      tellFault(plan, i, warnings);
    } else {
      tellSemester(plan, i, course, warnings);
    }
    if (index.firstWithId(i) != i) {
      tellRepeatedId(plan, i, record, index, countedFor, warnings);
    }
    for (; unknown < record.unknown.size() && record.unknown[unknown].course == i; ++unknown) {
      // The rest of a semester read only in part is the first entry, told with the semester.
      bool restOfSemester = record.unknown[unknown].entry == 0 &&
                            fault.field == CourseField::kTerm &&
                            fault.read == FieldNumber::kPartial;
      if (!restOfSemester) {
        tellUnknown(plan, record.unknown[unknown], warnings);
      }
    }
    // A cycle is told before the first course on it or waiting on it.
    if (course.cycle >= 0 && !cycleTold[course.cycle]) {
      tellCycle(plan, record, course.cycle, warnings);
      cycleTold[course.cycle] = true;
    }
    switch (course.status) {
      case PlacementStatus::kNotPlaced:
        tellNotPlaced(plan, i, record, warnings);
        break;
      case PlacementStatus::kPartlyPlaced:
        tellPartlyPlaced(plan, i, record, warnings);
        break;
      case PlacementStatus::kSplit:
        tellSplit(plan, i, record, warnings);
        break;
      // The rest need nothing here: kNotReadWhole was told by its fault, kBeforePrerequisite is
      // told by tellNoLaterThan below, and the others are placed in full.
      default:
        break;
    }
    // A course never taken has no cells, and tellNotPlaced gives its unmet prerequisites.
    if (course.takenAt >= 0) {
      tellTakenAnyway(plan, i, record, index, warnings);
      tellNoLaterThan(plan, i, record, warnings);
    }
  }
  tellOneBased(record, warnings);
  // Tested after tellOneBased, so that its note alone also brings the closing count; a run with
  // nothing to tell stays silent.
  if (warnings.count() > 0) {
    tellCount(plan, record, warnings);
  }
}

}  // namespace termplan
