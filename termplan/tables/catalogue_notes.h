// What a catalogue held beside the courses it loaded: its count, the lines
// the count left out, and what its bytes and line ends say of the file.
#ifndef TERMPLAN_TABLES_CATALOGUE_NOTES_H_
#define TERMPLAN_TABLES_CATALOGUE_NOTES_H_

#include <string>
#include <utility>

#include "termplan/containers/vector.h"

namespace termplan {

// A course line past the count, which no table holds.
struct LineLeftOut {
  long long line = 0;
  std::string id;    // its first field
  std::string name;  // its second field; "" when it has none
};

struct CatalogueNotes {
  bool countUsable = true;      // false when the count was missing, not a number or negative
  int declared = 0;             // the count as read, when usable
  Vector<LineLeftOut> leftOut;  // in catalogue order
  bool notUtf8 = false;         // some byte of the file is not UTF-8
  bool readsAsGbk = false;      // and every line reads as GBK (code page 936)

  // A Vector copies by growing a few slots at a time, so notes are handed on
  // by swapping, in constant time.
  void swap(CatalogueNotes& other) {
    std::swap(countUsable, other.countUsable);
    std::swap(declared, other.declared);
    leftOut.swap(other.leftOut);
    std::swap(notUtf8, other.notUtf8);
    std::swap(readsAsGbk, other.readsAsGbk);
  }
};

}  // namespace termplan

#endif  // TERMPLAN_TABLES_CATALOGUE_NOTES_H_
