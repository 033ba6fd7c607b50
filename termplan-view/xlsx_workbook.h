// A libxlsxwriter workbook being made, in constant-memory mode: each sheet's
// rows go out to a temporary file as they are written, so a sheet of 10^5
// rows holds no record of each cell.
#ifndef TERMPLAN_VIEW_XLSX_WORKBOOK_H_
#define TERMPLAN_VIEW_XLSX_WORKBOOK_H_

#include <xlsxwriter.h>

#include <string>
#include <system_error>

#include "console_io/status.h"

namespace termplan::view {

// Where a workbook is written, and what a failure calls it.
struct WorkbookFile {
  std::string path;           // the name the library writes it by and the check reads it back by
  std::string shownName;      // the name a failure is told with, as the user knows it
  std::string scratchFolder;  // where the library keeps its temporary files
};

class XlsxWorkbook {
 public:
  // Begins the file at file.path.
  explicit XlsxWorkbook(const WorkbookFile& file);
  // A workbook never closed is closed here, its status lost: a caller that
  // tells it closes it first.
  ~XlsxWorkbook() { static_cast<void>(close()); }
  XlsxWorkbook(const XlsxWorkbook&) = delete;
  XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

  lxw_workbook* get() const { return book_; }  // null when the file could not be begun
  // Writes the file out and reads it back: ok, or why it could not be
  // written whole, in one status that names file.shownName by the message
  // rule (libxlsxwriter's own lines on standard error are kept from the
  // user). Only the first call writes.
  console_io::Status close();

 private:
  console_io::Status cannotWrite(std::error_code reason) const;

  WorkbookFile file_;
  lxw_workbook* book_;
  bool closed_ = false;
  console_io::Status begun_;  // why the file could not be begun
};

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_XLSX_WORKBOOK_H_
