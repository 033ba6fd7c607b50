// One catalogue's plan as a value: the catalogue as read, the index of its
// prerequisites, its schedule, the record of what became of every course and
// the findings worth telling, each made from those before it. Two plans share
// nothing.
// Fails only for want of memory, as std::bad_alloc.
#ifndef TERMPLAN_OUTCOME_PLAN_H_
#define TERMPLAN_OUTCOME_PLAN_H_

#include "console_io/output_buffer.h"
#include "termplan/outcome/findings.h"
#include "termplan/outcome/placement_record.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/scheduling/schedule.h"
#include "termplan/tables/catalogue.h"

namespace termplan {

struct Plan {
  Catalogue catalogue;
  PrerequisiteIndex index;
  Schedule schedule;
  PlacementRecord record;
  Findings findings;
};

// Makes plan.findings.ofTheFile, what the file itself needs a word on.
// REQUIRES: plan.catalogue is loaded.
void findInTheFile(Plan& plan);

// Indexes plan.catalogue, schedules it (printing the progress lines on
// `progress`, where it is not null, as `text` says), records what became of every course and finds
// what is worth telling of them.
// REQUIRES: plan.catalogue is loaded and nothing else of `plan` but the
// file's findings is made yet.
void schedulePlan(Plan& plan, console_io::OutputBuffer* progress,
                  ProgressText text = ProgressText::kAsRead);

}  // namespace termplan

#endif  // TERMPLAN_OUTCOME_PLAN_H_
