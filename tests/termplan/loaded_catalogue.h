// loadCatalogue's outcome in one value, as the tests and fuzz targets compare it.
#ifndef TESTS_TERMPLAN_LOADED_CATALOGUE_H_
#define TESTS_TERMPLAN_LOADED_CATALOGUE_H_

#include <istream>
#include <ostream>

#include "termplan/reading/catalogue.h"
#include "termplan/tables/warnings.h"

namespace termplan {

enum class CatalogueLoad {
  kCountMatches,  // exactly the declared number of course lines
  kCountDiffers,  // the count is missing, not a number or negative, or the lines differ from it
  kReadError,     // the file could not be read to its end
};

// Loads `file` into `catalogue` as loadCatalogue does, telling on `warnings`.
inline CatalogueLoad loadedCatalogue(std::istream& file, Catalogue& catalogue, Warnings& warnings) {
  bool countMatches = false;
  if (!loadCatalogue(file, catalogue, warnings, &countMatches).ok()) {
    return CatalogueLoad::kReadError;
  }
  return countMatches ? CatalogueLoad::kCountMatches : CatalogueLoad::kCountDiffers;
}

// As above, the warnings dropped.
inline CatalogueLoad loadedCatalogue(std::istream& file, Catalogue& catalogue) {
  std::ostream dropped(nullptr);
  Warnings warnings(dropped);
  return loadedCatalogue(file, catalogue, warnings);
}

}  // namespace termplan

#endif  // TESTS_TERMPLAN_LOADED_CATALOGUE_H_
