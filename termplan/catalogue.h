// Loading the course catalogue file into the program-wide tables.
#ifndef TERMPLAN_CATALOGUE_H_
#define TERMPLAN_CATALOGUE_H_

#include <istream>

enum class CatalogueLoad {
  kCountMatches,  // exactly the declared number of course lines
  kCountDiffers,  // the count is missing, not a number or negative, or the lines differ from it
  kReadError,     // the file could not be read to its end
};

// Appends the catalogue's courses to courses and preCourse and sets courseNum to
// the number loaded. A UTF-8 byte-order mark at the very start is skipped. The
// first item declares the count; the rest of its line is ignored, and each
// following non-blank line is one course:
//   id name hours semester [prerequisite id ...]
// At most the declared number of courses is loaded; nothing is loaded when the
// count is missing, not a number or negative. Linear in the catalogue's size:
// the lines are held until counted, then every table is sized once.
// REQUIRES: courses and preCourse are empty.
CatalogueLoad loadCatalogue(std::istream& file);

#endif  // TERMPLAN_CATALOGUE_H_
