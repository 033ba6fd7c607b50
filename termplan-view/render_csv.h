// The plan as a spreadsheet file: RFC 4180 CSV, UTF-8 with a byte-order mark.
#ifndef TERMPLAN_VIEW_RENDER_CSV_H_
#define TERMPLAN_VIEW_RENDER_CSV_H_

#include <string>
#include <string_view>

#include "console_io/output_buffer.h"
#include "termplan-view/viewed_plan.h"

namespace termplan::view {

// A header row, then one row per block (semester from 1, day, first and last
// period from 1, id, name, status, the day's number from 1, the periods, and
// what became of a course not placed as asked and why) in grid order, then
// one row per course with no block and per line the count left out, their
// placement left empty. Only such rows, so that the file sorts and pivots:
// the semesters' totals are the page's and the workbook's. Rows end in CRLF.
void renderCsv(const ViewedPlan& plan, console_io::OutputBuffer& out);

// `field` as a CSV field: what must not be shown as it is replaced by U+FFFD,
// as printable() does, so that the file is UTF-8 throughout; a leading ' when
// it starts with =, +, -, @, a tab or a CR, which a spreadsheet program would
// take for a formula; then in double quotes, its quotes doubled, when it holds
// a comma, a quote, a CR or an LF.
std::string csvField(const std::string& field);
// The same, appended to `out`.
void appendCsvField(std::string& out, std::string_view field);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_RENDER_CSV_H_
