// Where a course came from in the catalogue, and how its line read.
#ifndef TERMPLAN_TABLES_COURSE_SOURCE_H_
#define TERMPLAN_TABLES_COURSE_SOURCE_H_

#include <string>

#include "termplan/containers/vector.h"

namespace termplan {

// How a number field was read. After kMissing, kNotANumber and kOutOfRange a
// stream reads nothing more, and neither must the caller.
enum class FieldNumber {
  kMissing,     // only whitespace was left; the value is unchanged
  kWhole,       // an integer that ends its field
  kPartial,     // an integer followed by more of its field, which the next read meets
  kNotANumber,  // the field does not start with an integer; the value is 0
  kOutOfRange,  // an integer beyond 32 bits; the value is the nearest limit
};

enum class CourseField { kNone, kName, kHours, kTerm };

// What most likely made a field unreadable, where the line makes it plain.
enum class LikelyCause {
  kNone,
  kCommaSeparated,     // the fields are separated by commas: a spreadsheet's CSV export
  kFullWidthComma,     // a full-width comma (U+FF0C) stands between fields
  kFullWidthSpace,     // a full-width space (U+3000) stands between fields
  kEnumerationComma,   // an enumeration comma (U+3001, 、) stands between fields
  kSemicolon,          // a semicolon, half- or full-width, stands between fields
  kEmptyTabCell,       // two tabs with nothing between: an empty cell of a tab-separated export
  kSpaceInName,        // the name holds a space, so its second word is read as the periods
  kFullWidthDigits,    // the number is written in full-width digits
  kUnitAfterNumber,    // a unit follows the number, as in 4学时
  kDecimal,            // the number has a fraction, as in 3.5
  kSemesterName,       // the semester is written as its name, as in 第1学期 or 大一上
  kSeasonName,         // the semester is written as a season, 秋季 or 春季, which gives no year
  kWordsAroundNumber,  // the number stands among words, as in 共3门
  kHeaderRow,          // the line is a header row, its fields the names of the columns
};

// The first field of a course line that could not be read.
struct ReadFault {
  CourseField field = CourseField::kNone;  // kNone when the whole line read
  FieldNumber read = FieldNumber::kWhole;  // kMissing for a missing name
  std::string rejected;                    // the field as written; empty when missing
  LikelyCause cause = LikelyCause::kNone;
  // What shows the cause: the token holding the separator, the name with its
  // spaces, the unit, the number a named semester is written as, or the
  // season; empty when the rejected field shows it.
  std::string evidence;
};

// Whether `field` was read, in whole or in part, on a line whose first fault
// is `fault`: the line stops at the field that could not be read.
inline bool wasRead(const ReadFault& fault, CourseField field) {
  if (fault.field == CourseField::kNone ||
      static_cast<int>(field) < static_cast<int>(fault.field)) {
    return true;
  }
  return field == fault.field && fault.read == FieldNumber::kPartial;
}

// Where one course came from, and how its line read.
struct CourseSource {
  long long line = 0;  // the catalogue line, for messages
  int askedTerm = 0;   // the semester as read, even below 0; 0 when it was not read
  ReadFault fault;
};

}  // namespace termplan

#endif  // TERMPLAN_TABLES_COURSE_SOURCE_H_
