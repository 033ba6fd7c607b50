#include "viewed_plan.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "catalogue.h"
#include "lost_output.h"
#include "placement_report.h"
#include "prerequisite_index.h"
#include "schedule.h"
#include "warnings.h"

bool planCatalogue(const std::string& path, ViewedPlan& plan, std::string& failure) {
  plan.catalogue = path;
  std::ifstream file(path);
  if (!file.is_open()) {
    failure = "cannot open " + path + ": " + console_io::systemReason(errno);
    return false;
  }
  struct stat status {};
  if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    failure = "cannot open " + path + ": " + console_io::systemReason(EISDIR);
    return false;
  }
  std::ostringstream told;
  Warnings warnings(told);
  CatalogueReadFailure readFailure;
  if (loadCatalogue(file, warnings, &readFailure) == CatalogueLoad::kReadError) {
    failure = "cannot read " + path + " at line " + std::to_string(readFailure.line) + ": " +
              console_io::systemReason(readFailure.error);
    return false;
  }
  PrerequisiteIndex index;
  // The progress lines are termplan's dialogue, not part of the view.
  std::ostream progress(nullptr);
  ScheduleOutcome outcome = topoSort(index, progress);
  plan.record = recordPlacements(index, outcome);
  tellPlacements(plan.record, index, warnings);
  plan.warnings = told.str();
  return true;
}
