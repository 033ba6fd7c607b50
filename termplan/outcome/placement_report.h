// Telling, from the placement record, what became of the courses that did not
// simply fit as asked, and counting every course by what became of it.
#ifndef TERMPLAN_OUTCOME_PLACEMENT_REPORT_H_
#define TERMPLAN_OUTCOME_PLACEMENT_REPORT_H_

#include <string>

#include "termplan/outcome/placement_record.h"
#include "termplan/outcome/plan.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/tables/warnings.h"

namespace termplan {

// Tells, course by course in catalogue order and each at its line: a field
// that could not be read, with its likely cause; a semester below 0 or past
// the last; an id an earlier course has; each prerequisite that names no
// course, with the id it was plainly meant to be; a cycle, once, as its
// chain, before the first course on it or waiting on it;
// a course not placed and what it waits on; one taken although a prerequisite
// was not, because a repeated id counted twice; one that ran past the eighth
// semester or was split across semesters; one placed no later than a
// prerequisite. Then, once, a catalogue that counts semesters from 1; and
// when anything at all was told, the courses counted by status. A course moved
// later, by its prerequisites or for want of room, is as designed and not told.
// REQUIRES: plan.record is made.
void tellPlacements(const Plan& plan, Warnings& warnings);

// Where `course`'s periods went, semester by semester (第1学期3学时，第2学期2学时),
// or "" when none was placed.
std::string whereItWent(const PlacementRecord& record, const CoursePlacement& course);

}  // namespace termplan

#endif  // TERMPLAN_OUTCOME_PLACEMENT_REPORT_H_
