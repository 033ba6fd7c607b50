#include "termplan/outcome/plan.h"

namespace termplan {

void schedulePlan(Plan& plan, std::ostream& progress, ProgressText text) {
  PrerequisiteIndex index(plan.catalogue);
  plan.index.swap(index);
  Schedule schedule = topoSort(plan.catalogue, plan.index, progress, text);
  plan.schedule.swap(schedule);
  recordPlacements(plan);
}

}  // namespace termplan
