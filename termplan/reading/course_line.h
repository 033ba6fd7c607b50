// One course line of the catalogue, read into a course record, its
// prerequisite list and how the line read.
#ifndef TERMPLAN_READING_COURSE_LINE_H_
#define TERMPLAN_READING_COURSE_LINE_H_

#include <string>

#include "termplan/containers/vector.h"
#include "termplan/tables/course.h"
#include "termplan/tables/course_source.h"

namespace termplan {

// Reads `line` as `id name hours semester [prerequisite id ...]`, as a string
// stream's extractions would: a number that does not end its field leaves the
// rest for the next field, and a field that is missing or not a number stops
// the line, so no prerequisites are recorded. A negative semester reads as 0.
// The prerequisite list is sized once from the line, whatever its length.
// Sets source.askedTerm to the semester as read, before that and source.fault to the
// first field that could not be read, with its likely cause.
// REQUIRES: `line` is not blank; `prerequisites` is empty.
void readCourseLine(const std::string& line, Course& course, Vector<std::string>& prerequisites,
                    CourseSource& source);

}  // namespace termplan

#endif  // TERMPLAN_READING_COURSE_LINE_H_
