#include "termplan/outcome/findings.h"

#include <algorithm>

#include "termplan/outcome/plan.h"

namespace termplan {

namespace {

template <typename Emit>
void emitFileFindings(const Catalogue& catalogue, Emit emit) {
  const CatalogueNotes& notes = catalogue.notes;
  if (notes.notUtf8) {
    emit(NotUtf8{});
  }
  if (notes.loneCarriageReturn > 0) {
    emit(LoneCarriageReturn{});
  }
  if (notes.countLine == 0) {
    emit(NoCount{});
  } else if (!notes.countUsable) {
    emit(CountUnusable{});
  } else {
    if (notes.countRead == FieldNumber::kPartial) {
      emit(CountReadInPart{});
    }
    if (notes.courseLines != notes.declared) {
      emit(CountDiffers{});
    }
  }
  for (int i = 0; i < notes.leftOut.size(); ++i) {
    emit(LeftOutLine{i});
  }
}

// The repeated id that let course `i` be taken with a prerequisite never
// met, or -1: a course is released once its entries were counted as often as
// it has them, and an id two courses share counts twice.
int repeatedStandIn(const Plan& plan, int i) {
  bool unmet = false;
  int repeated = -1;
  for (int k = 0; k < plan.catalogue.preCourse[i].size(); ++k) {
    int named = plan.index.courseNamed(i, k);
    int copies = named < 0 ? 0 : plan.record.byId[named].copies;
    unmet = unmet || copies == 0;
    if (copies > 1 && repeated < 0) {
      repeated = named;
    }
  }
  return unmet ? repeated : -1;
}

template <typename Emit>
void emitCourseFindings(const Plan& plan, Emit emit) {
  const PlacementRecord& record = plan.record;
  Vector<bool> cycleFound(record.cycles.size(), false);
  int unknown = 0;
  for (int i = 0; i < plan.catalogue.courseNum; ++i) {
    const CoursePlacement& course = record.courses[i];
    const ReadFault& fault = plan.catalogue.courseSource[i].fault;
    if (fault.field != CourseField::kNone) {
      emit(FieldNotRead{i});
    } else if (course.termAsked < 0) {
      emit(SemesterBelowFirst{i});
    } else if (course.termAsked >= kSemesters) {
      emit(SemesterPastLast{i});
    }
    if (plan.index.firstWithId(i) != i) {
      emit(RepeatedId{i});
    }
    for (; unknown < record.unknown.size() && record.unknown[unknown].course == i; ++unknown) {
      // The rest of a semester read only in part is its first entry: the
      // semester's fault quotes it already.
      bool restOfSemester = record.unknown[unknown].entry == 0 &&
                            fault.field == CourseField::kTerm &&
                            fault.read == FieldNumber::kPartial;
      if (!restOfSemester) {
        emit(UnknownId{unknown});
      }
    }
    // A cycle is found at the first course on it or waiting on it.
    if (course.cycle >= 0 && !cycleFound[course.cycle]) {
      emit(PrerequisiteCycle{course.cycle});
      cycleFound[course.cycle] = true;
    }
    if (course.status != PlacementStatus::kPlacedAsAsked) {
      emit(NotPlacedAsAsked{i});
    }
    if (course.takenAt < 0) {
      continue;
    }
    int repeated = repeatedStandIn(plan, i);
    if (repeated >= 0) {
      emit(TakenThoughUnmet{i, repeated});
    }
    if (course.cellsBegin == course.cellsEnd) {
      continue;
    }
    int landed = record.cells[course.cellsBegin].semester;
    for (int k = 0; k < plan.catalogue.preCourse[i].size(); ++k) {
      int prerequisite = prerequisiteNotBefore(plan, i, k, landed);
      if (prerequisite >= 0) {
        emit(PlacedNoLaterThan{i, prerequisite, landed});
      }
    }
  }
  if (record.periodsAsked > static_cast<long long>(kSemesters) * kDays * kPeriods) {
    emit(MorePeriodsThanTheGrid{});
  }
  if (record.semestersFromOne) {
    emit(SemestersFromOne{});
  }
}

// The findings `emitAll` gives, in a Vector sized once: a first walk counts
// them, a second fills them in, since a Vector grows only a few slots at a time.
template <typename EmitAll>
void collect(EmitAll emitAll, Vector<Finding>& into) {
  int count = 0;
  emitAll([&count](const Finding&) { ++count; });
  Vector<Finding> found(count);
  int next = 0;
  emitAll([&found, &next](const Finding& finding) { found[next++] = finding; });
  into.swap(found);
}

}  // namespace

void findInTheFile(const Catalogue& catalogue, Findings& findings) {
  collect([&catalogue](auto emit) { emitFileFindings(catalogue, emit); }, findings.ofTheFile);
}

void findInTheCourses(const Plan& plan, Findings& findings) {
  collect([&plan](auto emit) { emitCourseFindings(plan, emit); }, findings.ofTheCourses);
}

bool everythingAsAsked(const Findings& findings) {
  bool asAsked = true;
  findings.forEach([&asAsked](const Finding& finding) {
    asAsked = asAsked && !std::holds_alternative<NotPlacedAsAsked>(finding) &&
              !std::holds_alternative<LeftOutLine>(finding) && !isCatalogueNotice(finding);
  });
  return asAsked;
}

int attentionEntries(const Findings& findings) {
  int entries = 0;
  findings.forEach([&entries](const Finding& finding) {
    entries += std::holds_alternative<NotPlacedAsAsked>(finding) ||
                       std::holds_alternative<LeftOutLine>(finding)
                   ? 1
                   : 0;
  });
  return entries;
}

bool isCatalogueNotice(const Finding& finding) {
  return std::holds_alternative<NotUtf8>(finding) ||
         std::holds_alternative<MorePeriodsThanTheGrid>(finding) ||
         std::holds_alternative<SemestersFromOne>(finding);
}

}  // namespace termplan
