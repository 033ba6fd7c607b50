/*
 * Plans the catalogue afresh on each call, in a plan local to that call, so one watch redraw
 * leaves nothing in it for the next. A workbook then goes to writeSpreadsheet; the other formats
 * go through render, either straight to standard output or inside saveFile's callback. A planning
 * failure returns before any of these starts.
 */
#include "termplan-view/write_view.h"

#include <iostream>

#include "console_io/ending_signals.h"
#include "console_io/status.h"
#include "termplan-view/render_csv.h"
#include "termplan-view/render_html.h"
#include "termplan-view/render_text.h"
#include "termplan-view/spreadsheet_file.h"
#include "termplan-view/terminal_output.h"
#include "termplan-view/text_width.h"
#include "termplan-view/viewed_plan.h"
#include "termplan/saving/file_identity.h"
#include "termplan/saving/save_file.h"

namespace termplan::view {

namespace {

void render(const ViewedPlan& plan, const ViewOptions& options, console_io::OutputBuffer& out) {
  switch (options.format) {
    case ViewFormat::kXlsx:
      return;  // written to a file of its own, by writeSpreadsheet
    case ViewFormat::kHtml:
      renderHtml(plan, out);
      return;
    case ViewFormat::kCsv:
      renderCsv(plan, out);
      return;
    case ViewFormat::kText:
      renderText(plan, textWidth(options), out);
      return;
  }
}

}  // namespace

bool showsTheReport(const ViewOptions& options) {
  return options.format == ViewFormat::kText || options.format == ViewFormat::kHtml;
}

int writeView(const ViewOptions& options, console_io::OutputBuffer& standardOutput,
              std::ostream& report, int reloadSeconds) {
  ViewedPlan plan;
  console_io::Status planned = planCatalogue(options.catalogue, report, plan);
  if (!planned.ok()) {
    // Not on `report`: watchCatalogue may pass a stream without a buffer there, which would
    // swallow the failure.
    std::cerr << "termplan-view: " << planned.message() << '\n';
    return 1;
  }
  // Options count from 1 with 0 for all, the plan from 0 with -1 for all: 3 becomes 2, and 0
  // becomes -1.
  plan.onlySemester = options.semester - 1;
  plan.reloadSeconds = reloadSeconds;
  // Tested before the output path, so render's empty kXlsx case is not reached from here.
  if (options.format == ViewFormat::kXlsx) {
    return writeSpreadsheet(plan, options, standardOutput);
  }
  if (options.output.empty()) {
    render(plan, options, standardOutput);
    return 0;
  }
  console_io::Status save =
      saveFile(options.output, identityOfPath(options.catalogue),
               [&plan, &options](console_io::OutputBuffer& file) { render(plan, options, file); });
  if (!save.ok()) {
    // A save an ending signal cancelled is the user's own doing: the file
    // stands as it was, and the run ends as the signal says.
    if (!console_io::EndingSignalsHeld::endingSignalWaits()) {
      std::cerr << "termplan-view: " << save.message() << '\n';
    }
    // Still 1 when cancelled silently; watchCatalogue asks endingSignalWaits itself and then keeps
    // its earlier status.
    return 1;
  }
  return 0;
}

}  // namespace termplan::view
