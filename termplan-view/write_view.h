// One view of a catalogue, planned and written where termplan-view's options
// send it: the step a single run takes once and --watch takes on every save.
#ifndef TERMPLAN_VIEW_WRITE_VIEW_H_
#define TERMPLAN_VIEW_WRITE_VIEW_H_

#include <ostream>

#include "console_io/output_buffer.h"
#include "termplan-view/view_arguments.h"

namespace termplan::view {

// Whether the view shows the report again at its end, as the text and the
// page do.
bool showsTheReport(const ViewOptions& options);

// Plans options.catalogue, tells its report on `report`, and writes its view
// to options.output (through the safe save) or to `standardOutput`; a page
// made with `reloadSeconds` above 0 reloads itself that often. Returns the
// exit status: 0, or 1 with the failure told on standard error in one line.
// REQUIRES: a workbook is not sent to a terminal (spreadsheetRefusedForTerminal).
int writeView(const ViewOptions& options, console_io::OutputBuffer& standardOutput,
              std::ostream& report, int reloadSeconds = 0);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_WRITE_VIEW_H_
