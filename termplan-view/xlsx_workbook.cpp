#include "termplan-view/xlsx_workbook.h"

#include <cerrno>

#include "console_io/ending_signals.h"
#include "console_io/shown_text.h"
#include "termplan-view/quiet_standard_error.h"
#include "termplan-view/xlsx_sheet.h"
#include "termplan-view/zip_check.h"

namespace termplan::view {

XlsxWorkbook::XlsxWorkbook(const WorkbookFile& file) : file_(file) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  options.tmpdir = file_.scratchFolder.empty() ? nullptr : file_.scratchFolder.data();
  book_ = workbook_new_opt(file_.path.c_str(), &options);
  if (book_ == nullptr) {
    begun_ = cannotWrite(console_io::lastSystemError());
  }
}

// The name by the message rule, so that an ESC or a line feed in it can
// neither act on the terminal nor split the line.
console_io::Status XlsxWorkbook::cannotWrite(std::error_code reason) const {
  return console_io::Status("cannot write " + console_io::escapedUnsafe(file_.shownName), reason);
}

console_io::Status XlsxWorkbook::close() {
  if (closed_) {
    return {};
  }
  closed_ = true;
  if (book_ == nullptr) {
    return begun_;
  }
  lxw_error error;
  int systemError;
  {
    // The library makes a temporary file for each part of the zip here, each
    // with a name for an instant before it is unlinked; an ending signal
    // waits those instants out.
    console_io::EndingSignalsHeld held;
    QuietStandardError quiet;
    errno = 0;
    error = workbook_close(book_);
    systemError = errno;
  }
  book_ = nullptr;
  if (error != LXW_NO_ERROR) {
    return cannotWrite(systemError != 0 ? console_io::errnoCode(systemError)
                                        : xlsxErrorCode(error));
  }
  // libxlsxwriter does not check its writes to the temporary files each
  // sheet goes through, and zips a sheet that a full disk or a file-size
  // limit cut short as if it were whole; so the file is read back.
  if (!zipProblem(file_.path).empty()) {
    return cannotWrite(xlsxCutShortCode());
  }
  return {};
}

}  // namespace termplan::view
