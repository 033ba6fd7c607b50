// Telling what a catalogue's ids and its schedule left out or did surprisingly.
#ifndef TERMPLAN_SCHEDULE_REPORT_H_
#define TERMPLAN_SCHEDULE_REPORT_H_

#include "prerequisite_index.h"
#include "schedule.h"
#include "warnings.h"

// Tells, in catalogue order, each course whose id an earlier course has and
// each prerequisite entry that names no course.
// REQUIRES: `index` was built from the tables as they stand.
void reportIds(const PrerequisiteIndex& index, Warnings& warnings);

// Tells the courses never taken, those that ran past the last semester, and
// each prerequisite that a taken course was placed no later than; then, when
// anything at all was told, how many courses were placed in full. A
// prerequisite id that several courses share names the first of them taken,
// the one that counted for it.
// REQUIRES: `outcome` is topoSort's over `index` and the tables as they stand.
void reportSchedule(const PrerequisiteIndex& index, const ScheduleOutcome& outcome,
                    Warnings& warnings);

#endif  // TERMPLAN_SCHEDULE_REPORT_H_
