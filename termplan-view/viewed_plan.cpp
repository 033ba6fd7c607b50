#include "termplan-view/viewed_plan.h"

#include <fstream>
#include <sstream>

#include "termplan/outcome/placement_report.h"
#include "termplan/reading/catalogue_file.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/scheduling/schedule.h"
#include "termplan/tables/warnings.h"

console_io::Status planCatalogue(const std::string& path, bool keepWarnings, std::ostream& err,
                                 ViewedPlan& plan) {
  plan.catalogue = path;
  std::ifstream file;
  console_io::Status opened = openCatalogueFile(file, path);
  if (!opened.ok()) {
    return opened;
  }
  // Kept, the warnings are told once whole: nothing is told of a catalogue
  // that cannot be read to its end.
  std::ostringstream kept;
  Warnings warnings(keepWarnings ? kept : err);
  console_io::Status read = loadCatalogueFile(file, path, warnings);
  if (!read.ok()) {
    return read;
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
  return {};
}
