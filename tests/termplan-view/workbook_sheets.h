// A workbook's sheets as a spreadsheet program lays them out, read back from
// their XML: the columns' widths, the rows' heights, each cell's text and
// whether it wraps, the merged ranges, and what each printed page repeats.
#ifndef TESTS_TERMPLAN_VIEW_WORKBOOK_SHEETS_H_
#define TESTS_TERMPLAN_VIEW_WORKBOOK_SHEETS_H_

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace termplan::view {

struct SheetCell {
  std::string text;  // its text, or the number as written; "" for a blank
  bool isText = false;
  bool wraps = false;  // its own format wraps its text
};

// A cell's place: its row and column, each from 1.
using CellPlace = std::pair<int, int>;

struct LaidOutSheet {
  std::string name;
  std::map<int, double> widths;   // of the columns given one, from 1, in widths of '0'
  std::map<int, double> heights;  // of the rows given one, from 1, in points
  std::map<CellPlace, SheetCell> cells;
  std::vector<std::pair<CellPlace, CellPlace>> merged;  // first and last cell
  std::string header;        // the printed header's codes and text, unescaped
  std::string footer;        // the same of the footer
  std::string repeatedRows;  // the rows each printed page repeats, as "$1:$1"; "" for none

  // Its width, or a spreadsheet program's default 8.43 where it has none.
  double widthOf(int column) const;
  // Its height, or the default 15 points where it has none.
  double heightOf(int row) const;
  // The merged range that starts at `place`, or the cell alone.
  std::pair<CellPlace, CellPlace> rangeAt(CellPlace place) const;
};

// The sheets in order; empty when the members hold no workbook this reads.
std::vector<LaidOutSheet> laidOutSheets(const std::map<std::string, std::string>& members);

// The sheet named `name`, or an empty one with no name.
LaidOutSheet sheetNamed(const std::vector<LaidOutSheet>& sheets, const std::string& name);

}  // namespace termplan::view

#endif  // TESTS_TERMPLAN_VIEW_WORKBOOK_SHEETS_H_
