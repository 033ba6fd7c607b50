// loadCatalogue's outcome in one value, and a catalogue planned whole with its
// report, as the tests and fuzz targets compare them.
#ifndef TESTS_TERMPLAN_LOADED_CATALOGUE_H_
#define TESTS_TERMPLAN_LOADED_CATALOGUE_H_

#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "termplan/outcome/plan.h"
#include "termplan/outcome/report.h"
#include "termplan/reading/catalogue.h"

namespace termplan {

enum class CatalogueLoad {
  kCountMatches,  // exactly the declared number of course lines
  kCountDiffers,  // the count is missing, not a number or negative, or the lines differ from it
  kReadError,     // the file could not be read to its end
};

// Loads `file` into `catalogue` as loadCatalogue does.
inline CatalogueLoad loadedCatalogue(std::istream& file, Catalogue& catalogue) {
  bool countMatches = false;
  if (!loadCatalogue(file, catalogue, &countMatches).ok()) {
    return CatalogueLoad::kReadError;
  }
  return countMatches ? CatalogueLoad::kCountMatches : CatalogueLoad::kCountDiffers;
}

// What termplan's report tells of the file `catalogue` was loaded from, before
// it is scheduled: a line each, each ending in '\n'.
inline std::string reportOfTheFile(Catalogue& catalogue) {
  Plan plan;
  plan.catalogue.swap(catalogue);
  findInTheFile(plan);
  std::ostringstream told;
  tellFindings(plan.findings.ofTheFile, plan, told);
  plan.catalogue.swap(catalogue);
  return told.str();
}

// `text` loaded and planned whole, as termplan plans it, its progress lines
// dropped; a plan of nothing when it cannot be read.
inline Plan plannedCatalogue(const std::string& text) {
  Plan plan;
  std::istringstream file(text);
  if (!loadCatalogue(file, plan.catalogue).ok()) {
    return plan;
  }
  findInTheFile(plan);
  schedulePlan(plan, nullptr);
  return plan;
}

}  // namespace termplan

#endif  // TESTS_TERMPLAN_LOADED_CATALOGUE_H_
