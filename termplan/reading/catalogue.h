// Loading the course catalogue file into the program-wide tables.
#ifndef TERMPLAN_READING_CATALOGUE_H_
#define TERMPLAN_READING_CATALOGUE_H_

#include <istream>
#include <new>

#include "termplan/tables/warnings.h"

// Where and why a catalogue could not be read to its end.
struct CatalogueReadFailure {
  long long line = 0;  // the line being read
  int error = 0;       // errno of the failed read; 0 where the system gave no reason
};

enum class CatalogueLoad {
  kCountMatches,  // exactly the declared number of course lines
  kCountDiffers,  // the count is missing, not a number or negative, or the lines differ from it
  kReadError,     // the file could not be read to its end
};

// Thrown by loadCatalogue when memory runs out, so that no course is taken
// with a field read short.
class CatalogueOutOfMemory : public std::bad_alloc {
 public:
  explicit CatalogueOutOfMemory(long long line) : line_(line) {}
  // The catalogue line being read; 0 when memory ran out between lines.
  long long line() const { return line_; }
  const char* what() const noexcept override { return "out of memory reading the catalogue"; }

 private:
  long long line_;
};

// Fills courses, preCourse and courseSource with the catalogue's courses and sets
// courseNum to the number loaded. A UTF-8 byte-order mark at the very start is skipped. The
// first item declares the count; the rest of its line is ignored, and each
// following non-blank line is one course:
//   id name hours semester [prerequisite id ...]
// At most the declared number of courses is loaded; nothing is loaded when the
// count is missing, not a number or negative. Linear in the catalogue's size:
// the lines are held until counted, then every table is sized once.
// Tells on `warnings`, with its line number, a count that is missing, not a
// number or not the number of course lines; each course line's first field
// that could not be read goes in courseSource, for the placement report to
// tell beside what became of the course. A read error tells
// nothing: the caller says that the catalogue could not be read, from
// `failure` when given. Throws CatalogueOutOfMemory when memory runs out.
// REQUIRES: courses and preCourse are empty.
CatalogueLoad loadCatalogue(std::istream& file, Warnings& warnings,
                            CatalogueReadFailure* failure = nullptr);
// As above, the warnings dropped.
CatalogueLoad loadCatalogue(std::istream& file);

#endif  // TERMPLAN_READING_CATALOGUE_H_
