// Writing termplan-view's spreadsheet file where its output goes.
#ifndef TERMPLAN_VIEW_SPREADSHEET_FILE_H_
#define TERMPLAN_VIEW_SPREADSHEET_FILE_H_

#include "termplan-view/view_arguments.h"
#include "termplan-view/viewed_plan.h"

// Writes `plan` as an xlsx file to options.output, or to standard output when
// that is no terminal; tells a failure on standard error in one line. Returns
// the exit status: 0, 1 when the file could not be written, 2 for a terminal.
int writeSpreadsheet(const ViewedPlan& plan, const ViewOptions& options);

#endif  // TERMPLAN_VIEW_SPREADSHEET_FILE_H_
