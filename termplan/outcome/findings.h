// Everything worth telling about a plan, one structured entry each, made once:
// termplan's report and every view's entries are formatters over this list.
// Fails only for want of memory, as std::bad_alloc.
#ifndef TERMPLAN_OUTCOME_FINDINGS_H_
#define TERMPLAN_OUTCOME_FINDINGS_H_

#include <variant>

#include "termplan/containers/vector.h"
#include "termplan/tables/catalogue.h"

namespace termplan {

struct Plan;

// Of the file as a whole: its details are the catalogue's notes.
struct NotUtf8 {};             // some byte is not UTF-8; notes.readsAsGbk says whether it is GBK
struct LoneCarriageReturn {};  // notes.loneCarriageReturn holds a CR with more after it
struct NoCount {};             // no line holds a count
struct CountUnusable {};       // the count line's first field is no count (notes.countFault),
                               // or a negative one
struct CountReadInPart {};     // the count is a number followed by more
struct CountDiffers {};        // the count is not the number of course lines
struct LeftOutLine {
  int left;  // its place in notes.leftOut
};

// Of one course.
struct FieldNotRead {
  int course;  // its courseSource holds the fault
};
struct SemesterBelowFirst {
  int course;
};
struct SemesterPastLast {
  int course;
};
struct RepeatedId {
  int course;  // a course with the id of an earlier one; its outcome says what it counted for
};
struct UnknownId {
  int unknown;  // its place in the record's unknown prerequisite entries, with its hint
};
struct PrerequisiteCycle {
  int cycle;  // its place in the record's cycles; found at the first course on it or waiting on it
};
struct NotPlacedAsAsked {
  int course;  // its status in the record is not kPlacedAsAsked
};
struct TakenThoughUnmet {
  int course;    // taken with a prerequisite never met,
  int repeated;  // because this repeated id counted for it twice
};
struct PlacedNoLaterThan {
  int course;        // placed whole in semester `landed`,
  int prerequisite;  // no earlier than this prerequisite
  int landed;
};

// Of the courses as a whole.
struct MorePeriodsThanTheGrid {};  // the record's periodsAsked pass what eight semesters hold
struct SemestersFromOne {};        // the record's semestersFromOne, with coursesAtEight

using Finding =
    std::variant<NotUtf8, LoneCarriageReturn, NoCount, CountUnusable, CountReadInPart, CountDiffers,
                 LeftOutLine, FieldNotRead, SemesterBelowFirst, SemesterPastLast, RepeatedId,
                 UnknownId, PrerequisiteCycle, NotPlacedAsAsked, TakenThoughUnmet,
                 PlacedNoLaterThan, MorePeriodsThanTheGrid, SemestersFromOne>;

// Invariants: ofTheFile and ofTheCourses are each in the order they are told:
// the file's before the courses', a course's in catalogue order.
struct Findings {
  Vector<Finding> ofTheFile;     // made once the catalogue is read
  Vector<Finding> ofTheCourses;  // made once it is scheduled and recorded

  // Calls `visit` with every finding, in the order they are told.
  template <typename Visit>
  void forEach(Visit visit) const {
    for (const Vector<Finding>* part : {&ofTheFile, &ofTheCourses}) {
      for (int i = 0; i < part->size(); ++i) {
        visit((*part)[i]);
      }
    }
  }
};

// Makes findings.ofTheFile from what reading noted of `catalogue`.
void findInTheFile(const Catalogue& catalogue, Findings& findings);
// Makes findings.ofTheCourses from the plan's record. Linear in the courses
// and their prerequisite entries.
// REQUIRES: plan.record is made.
void findInTheCourses(const Plan& plan, Findings& findings);

// Whether every course was placed as asked and nothing else needs a word: no
// course placed otherwise, no line left out by the count, no byte that is
// not UTF-8, and semesters that do not look counted from 1.
bool everythingAsAsked(const Findings& findings);

// The number of entries a list of what needs attention has: the courses not
// placed as asked and the lines the count left out.
int attentionEntries(const Findings& findings);

// Whether `finding` is of the catalogue as a whole, as a view's notices are:
// its encoding, more periods than the grid holds, semesters that look
// counted from 1.
bool isCatalogueNotice(const Finding& finding);

}  // namespace termplan

#endif  // TERMPLAN_OUTCOME_FINDINGS_H_
