// One course line of the catalogue, read into a course record and its
// prerequisite list.
#ifndef TERMPLAN_COURSE_LINE_H_
#define TERMPLAN_COURSE_LINE_H_

#include <string>

#include "course.h"
#include "vector.h"
#include "warnings.h"

// Reads `line` as `id name hours semester [prerequisite id ...]`, as a string
// stream's extractions would: a number that does not end its field leaves the
// rest for the next field, and a field that is missing or not a number stops
// the line, so no prerequisites are recorded. A negative semester reads as 0.
// The prerequisite list is sized once from the line, whatever its length.
// Tells, about catalogue line `number`, the first field missing, the first
// number that is not one and a negative semester.
// REQUIRES: `line` is not blank; `prerequisites` is empty.
void readCourseLine(const std::string& line, long long number, Course& course,
                    Vector<std::string>& prerequisites, Warnings& warnings);

#endif  // TERMPLAN_COURSE_LINE_H_
