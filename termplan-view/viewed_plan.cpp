#include "termplan-view/viewed_plan.h"

#include <fstream>
#include <sstream>

#include "console_io/lost_output.h"
#include "termplan/outcome/placement_report.h"
#include "termplan/reading/catalogue.h"
#include "termplan/reading/catalogue_file.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/scheduling/schedule.h"
#include "termplan/tables/warnings.h"

bool planCatalogue(const std::string& path, bool keepWarnings, std::ostream& err, ViewedPlan& plan,
                   std::string& failure) {
  plan.catalogue = path;
  std::ifstream file;
  if (int error = openCatalogueFile(file, path)) {
    failure = "cannot open " + path + ": " + console_io::systemReason(error);
    return false;
  }
  // Kept, the warnings are told once whole: nothing is told of a catalogue
  // that cannot be read to its end.
  std::ostringstream kept;
  Warnings warnings(keepWarnings ? kept : err);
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
  PlacementRecord record = recordPlacements(index, outcome);
  plan.record.swap(record);
  tellPlacements(plan.record, index, warnings);
  if (keepWarnings) {
    plan.warnings = kept.str();
    err << plan.warnings;
  }
  err.flush();
  return true;
}
