// Writing termplan-view's spreadsheet file where its output goes.
#ifndef TERMPLAN_VIEW_SPREADSHEET_FILE_H_
#define TERMPLAN_VIEW_SPREADSHEET_FILE_H_

#include "console_io/output_buffer.h"
#include "termplan-view/view_arguments.h"
#include "termplan-view/viewed_plan.h"

namespace termplan::view {

// True, told on standard error in one line, when the spreadsheet would reach
// a terminal (see reachesTerminal): its exit status is then 2. Asked before
// the plan is made, so that nothing is read or made for a file not written.
bool spreadsheetRefusedForTerminal(const ViewOptions& options);

// Writes `plan` as an xlsx file to options.output, or to `standardOutput`;
// tells a failure on standard error in one line. Returns the exit status: 0,
// or 1 when the file could not be written.
// REQUIRES: spreadsheetRefusedForTerminal(options) is false.
int writeSpreadsheet(const ViewedPlan& plan, const ViewOptions& options,
                     console_io::OutputBuffer& standardOutput);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_SPREADSHEET_FILE_H_
