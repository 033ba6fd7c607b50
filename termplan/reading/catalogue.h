// Loading a course catalogue file into a Catalogue.
// Fails with a console_io::Status; memory, as console_io::OutOfMemory.
#ifndef TERMPLAN_READING_CATALOGUE_H_
#define TERMPLAN_READING_CATALOGUE_H_

#include <istream>

#include "console_io/status.h"
#include "termplan/tables/catalogue.h"

namespace termplan {

// Fills `catalogue` with the file's courses, each course's source and the
// notes of what the file held beside them. Every UTF-8 byte-order mark at the very
// start is skipped. The first item declares the count; the rest of its line
// is ignored, and each following non-blank line is one course:
//   id name hours semester [prerequisite id ...]
// At most the declared number of courses is loaded; nothing is loaded when the
// count is missing, not a number or negative. Linear in the catalogue's size:
// the lines are held until counted, then every table is sized once.
// What the file held beside its courses goes in catalogue.notes: its count
// line and how the count read, the course lines past the count, bytes that
// are not UTF-8 and the first line holding a CR with more than whitespace
// after it (lines separated by CR alone); each course line's first field that
// could not be read goes in its courseSource. None of it is told here: the
// findings made from it are. `countMatches`, when given, says whether exactly
// the declared number of course lines was found.
// Returns ok, or why the file could not be read to its end with "at line N"
// as the context: the stream's reason, or a line longer than
// LineReader::kLongestLine. Throws console_io::OutOfMemory,
// with the line being read, when memory runs out.
// REQUIRES: `catalogue` is empty, as a new one is.
console_io::Status loadCatalogue(std::istream& file, Catalogue& catalogue,
                                 bool* countMatches = nullptr);

}  // namespace termplan

#endif  // TERMPLAN_READING_CATALOGUE_H_
