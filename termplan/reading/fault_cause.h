// Guessing, from a course line that did not read whole, what the person who
// wrote it most likely did: the mistakes that exports and input methods make.
#ifndef TERMPLAN_READING_FAULT_CAUSE_H_
#define TERMPLAN_READING_FAULT_CAUSE_H_

#include <cstddef>
#include <string>

#include "termplan/tables/catalogue_notes.h"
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

// Why the count line `line`, whose first field read as `read` (kNotANumber
// or kOutOfRange), gives no count: the field and its likely cause as a
// field's, and whether the line is a header row (two names of columns among
// its fields), looks like one or a spreadsheet's cells (a tab, the word
// 课程), or like a course (several fields).
CountFault countFaultOf(const std::string& line, FieldNumber read);

}  // namespace termplan

#endif  // TERMPLAN_READING_FAULT_CAUSE_H_
