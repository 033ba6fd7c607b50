// Loading the course catalogue file into the program-wide tables.
#ifndef TERMPLAN_CATALOGUE_H_
#define TERMPLAN_CATALOGUE_H_

#include <istream>

// Appends the catalogue's courses to courses and preCourse and sets courseNum to
// the number loaded. The first item declares the count; the rest of its line is
// ignored, and each following non-blank line is one course:
//   id name hours semester [prerequisite id ...]
// At most the declared number of courses is loaded. Returns false when the count
// is missing, not a number or negative (nothing is then loaded), or when the file
// holds fewer or more non-blank course lines than declared.
// REQUIRES: courses and preCourse are empty.
bool loadCatalogue(std::istream& file);

#endif  // TERMPLAN_CATALOGUE_H_
