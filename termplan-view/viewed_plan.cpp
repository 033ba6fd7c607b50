#include "termplan-view/viewed_plan.h"

#include <fstream>

#include "termplan/outcome/report.h"
#include "termplan/reading/catalogue_file.h"

namespace termplan::view {

std::string fileName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

console_io::Status planCatalogue(const std::string& path, std::ostream& err, ViewedPlan& plan) {
  plan.path = path;
  std::ifstream file;
  console_io::Status opened = openCatalogueFile(file, path);
  if (!opened.ok()) {
    return opened;
  }
  console_io::Status read = loadCatalogueFile(file, path, plan.catalogue);
  if (!read.ok()) {
    return read;
  }
  findInTheFile(plan);
  // The progress lines are termplan's dialogue, not part of the view.
  schedulePlan(plan, nullptr);
  // A catalogue can give a warning for each of a million lines, each in a
  // few insertions: a standard error tied to standard output would flush it
  // before each.
  std::ostream* tied = err.tie(nullptr);
  tellReport(plan, err);
  err.flush();
  err.tie(tied);
  return {};
}

}  // namespace termplan::view
