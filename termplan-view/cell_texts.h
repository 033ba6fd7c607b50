// What the blocks of one semester's text grid show of their courses: each
// fitted to its cell, and told apart from the semester's other courses.
#ifndef TERMPLAN_VIEW_CELL_TEXTS_H_
#define TERMPLAN_VIEW_CELL_TEXTS_H_

#include <string>
#include <string_view>
#include <vector>

namespace termplan::view {

// A course of the semester, with the kinds of block it has there.
struct CellCourse {
  std::string_view name;
  std::string_view id;
  bool onePeriod = false;  // a block of one period
  bool longer = false;     // a block of more
};

// What its blocks show: a block of one period its `line`; a longer block its
// `name` in its first period and its `id` in its second.
struct CellText {
  std::string line;
  std::string name;
  std::string id;
};

// What each of `courses` shows in a cell `columns` wide, every text at most
// that wide and printable. A block of one period shows the name, a space and
// the id, or the name alone where the id would cut it below four
// characters; a longer block shows its name and its id; each cut from the
// middle (fittedMiddle) where too long. Where that shows two courses alike in
// blocks of one kind, each of those shows instead, in turn until they
// differ: the part of its name that the others alike do not all share
// (fittedAround); in a block of one period, the id whole beside what of the
// name fits; the part of its id that the others alike do not all share.
// Courses of the very same name and id stay alike, as may courses that no
// cell this wide tells apart. Linear in the text it reads, and n log n in
// the courses.
std::vector<CellText> cellTexts(const std::vector<CellCourse>& courses, int columns);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_CELL_TEXTS_H_
