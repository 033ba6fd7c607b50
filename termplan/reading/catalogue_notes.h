// What a catalogue held beside the courses it loaded: the lines its count
// left out, and bytes that are not UTF-8.
#ifndef TERMPLAN_READING_CATALOGUE_NOTES_H_
#define TERMPLAN_READING_CATALOGUE_NOTES_H_

#include <string>
#include <string_view>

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
};

// The notes of the catalogue loadCatalogue last loaded, beside the tables.
extern CatalogueNotes catalogueNotes;

// What to tell of `notes`' encoding, with the fix; "" when the file is UTF-8.
const char* encodingNote(const CatalogueNotes& notes);

// Watches a file's lines for bytes that are not UTF-8, and whether every line
// then reads as GBK: a catalogue saved on a Chinese Windows often is.
class EncodingCheck {
 public:
  void look(std::string_view line);
  bool notUtf8() const { return notUtf8_; }
  bool readsAsGbk() const { return notUtf8_ && allGbk_; }

 private:
  bool notUtf8_ = false;
  bool allGbk_ = true;
};

}  // namespace termplan

#endif  // TERMPLAN_READING_CATALOGUE_NOTES_H_
