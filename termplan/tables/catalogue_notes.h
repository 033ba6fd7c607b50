// What a catalogue held beside the courses it loaded: its count line, the
// lines the count left out, and what its bytes and line ends say of the file.
#ifndef TERMPLAN_TABLES_CATALOGUE_NOTES_H_
#define TERMPLAN_TABLES_CATALOGUE_NOTES_H_

#include <string>
#include <utility>

#include "termplan/containers/vector.h"
#include "termplan/tables/course_source.h"

namespace termplan {

// A course line past the count, which no table holds.
struct LineLeftOut {
  long long line = 0;
  std::string id;    // its first field
  std::string name;  // its second field; "" when it has none
};

// Why a count line's first field is no count, as its line shows it.
struct CountFault {
  ReadFault fault;         // the field quoted, how it read and its likely cause, as a field's
  bool headerRow = false;  // the line is a header row, its fields the names of the columns
  bool pasted = false;     // the line looks like a header row or a spreadsheet's cells
  bool aCourse = false;    // the line looks like a course line
};

struct CatalogueNotes {
  long long countLine = 0;  // the line the count was read from; 0 when the file has none
  FieldNumber countRead = FieldNumber::kWhole;  // how the count's field read
  bool countUsable = true;           // false when the count was missing, not a number or negative
  int declared = 0;                  // the count as read, when it was a number
  CountFault countFault;             // why the count is no number, when it is not
  long long courseLines = 0;         // the non-blank lines after the count line
  Vector<LineLeftOut> leftOut;       // the course lines the count left out, in catalogue order
  bool notUtf8 = false;              // some byte of the file is not UTF-8
  bool readsAsGbk = false;           // and every line reads as GBK (code page 936)
  long long loneCarriageReturn = 0;  // the first line with a CR inside it; 0 when none has

  // A Vector copies by growing a few slots at a time, so notes are handed on
  // by swapping, in constant time.
  void swap(CatalogueNotes& other) {
    std::swap(countLine, other.countLine);
    std::swap(countRead, other.countRead);
    std::swap(countUsable, other.countUsable);
    std::swap(declared, other.declared);
    std::swap(countFault, other.countFault);
    std::swap(courseLines, other.courseLines);
    leftOut.swap(other.leftOut);
    std::swap(notUtf8, other.notUtf8);
    std::swap(readsAsGbk, other.readsAsGbk);
    std::swap(loneCarriageReturn, other.loneCarriageReturn);
  }
};

}  // namespace termplan

#endif  // TERMPLAN_TABLES_CATALOGUE_NOTES_H_
