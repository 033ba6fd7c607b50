/*
 * Builds a plan stage by stage, swapping each result in before the next stage reads it: the index
 * before topoSort, the schedule before recordPlacements.
 */
#include "termplan/outcome/plan.h"

namespace termplan {

void findInTheFile(Plan& plan) {
  findInTheFile(plan.catalogue, plan.findings);
}

void schedulePlan(Plan& plan, console_io::OutputBuffer* progress, ProgressText text) {
  PrerequisiteIndex index(plan.catalogue);
  plan.index.swap(index);
  Schedule schedule = topoSort(plan.catalogue, plan.index, progress, text);
  plan.schedule.swap(schedule);
  recordPlacements(plan);
  findInTheCourses(plan, plan.findings);
}

}  // namespace termplan
