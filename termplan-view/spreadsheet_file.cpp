#include "termplan-view/spreadsheet_file.h"

#include <iostream>
#include <string>
#include <system_error>

#include "console_io/shown_text.h"
#include "console_io/status.h"
#include "termplan-view/render_xlsx.h"
#include "termplan-view/scratch_file.h"
#include "termplan-view/terminal_output.h"
#include "termplan/saving/file_identity.h"
#include "termplan/saving/save_file.h"

namespace termplan::view {

namespace {

// What a failure calls where the workbook goes, as the user named it.
std::string shownName(const std::string& output) {
  return output.empty() ? "the output" : output;
}

// A name goes into a message by the message rule, so that an ESC or a line
// feed in it can neither act on the terminal nor split the line.
int toldCannotWrite(const std::string& output, std::error_code reason) {
  std::cerr << "termplan-view: "
            << console_io::Status("cannot write " + console_io::escapedUnsafe(shownName(output)),
                                  reason)
                   .message()
            << '\n';
  return 1;
}

}  // namespace

bool spreadsheetRefusedForTerminal(const ViewOptions& options) {
  if (!reachesTerminal(options.output)) {
    return false;
  }
  std::cerr << "termplan-view: a spreadsheet file is not for a terminal: give --output "
               "FILE.xlsx, or send it to a file"
            << '\n';
  return true;
}

// The spreadsheet is made whole in a scratch file first, since libxlsxwriter
// writes only to a name and the workbook is read back before it is said to be
// written; then it is saved as every format is: never over the catalogue, and
// a file replaced whole or not at all.
int writeSpreadsheet(const ViewedPlan& plan, const ViewOptions& options,
                     console_io::OutputBuffer& standardOutput) {
  ScratchFile scratch(scratchFolders(options.output));
  if (!scratch.made()) {
    return toldCannotWrite(options.output, scratch.error());
  }
  console_io::Status written;
  {
    ScratchFileNames names(scratch);
    if (names.error()) {
      return toldCannotWrite(options.output, names.error());
    }
    written = renderXlsx(plan, {names.path(), shownName(options.output), names.folder()});
  }
  if (!written.ok()) {
    std::cerr << "termplan-view: " << written.message() << '\n';
    return 1;
  }
  // A scratch file that cannot be read back fails the output, so that no
  // save takes it for the workbook.
  auto copy = [&scratch](console_io::OutputBuffer& out) {
    if (!scratch.copyTo(out)) {
      out.fail(console_io::lastSystemError());
    }
  };
  if (options.output.empty()) {
    copy(standardOutput);
    return 0;
  }
  console_io::Status save = saveFile(options.output, identityOfPath(options.catalogue), copy);
  return save.ok() ? 0 : toldCannotWrite(options.output, save.code());
}

}  // namespace termplan::view
