// Guessing, from a course line that did not read whole, what the person who
// wrote it most likely did (the mistakes that exports and input methods
// make), and saying so.
#ifndef TERMPLAN_READING_FAULT_CAUSE_H_
#define TERMPLAN_READING_FAULT_CAUSE_H_

#include <cstddef>
#include <ostream>
#include <string>

#include "termplan/tables/course_source.h"

namespace termplan {

// Sets fault.cause and fault.evidence from `line`, whose rejected field
// starts at byte `faultAt` (the line's end for a missing one), where the
// fields up to it make a cause plain; leaves them as they are otherwise.
// REQUIRES: fault.field, fault.read and fault.rejected are set.
void findLikelyCause(const std::string& line, std::size_t faultAt, ReadFault& fault);

// The separator in `token` that says two fields or ids were written as one: a
// comma, a full-width comma, a full-width space, an enumeration comma (、) or
// a semicolon; kNone when it holds none.
LikelyCause separatorIn(const std::string& token);

// Writes, for a warning about the line, which field could not be read and
// why (缺少课程名, 周学时“3.5”不是整数), then its likely cause in brackets.
void describeFault(const ReadFault& fault, std::ostream& line);

// Writes, for a warning about the count line `line`, whose first field read
// as `read` (kNotANumber or kOutOfRange), that the count could not be used:
// the field quoted, its likely cause as a field's, and, when the line looks
// like a header row or a spreadsheet's cells (a tab, several fields, the word
// 课程), that the first line must be the number of courses alone.
void describeCountFault(const std::string& line, FieldNumber read, std::ostream& out);

// What to do about `separator` found in a prerequisite id, in brackets.
// REQUIRES: separator is one separatorIn gives.
const char* separatorAdvice(LikelyCause separator);

}  // namespace termplan

#endif  // TERMPLAN_READING_FAULT_CAUSE_H_
