// A libxlsxwriter workbook being made, in constant-memory mode: each sheet's
// rows go out to a temporary file as they are written, so a sheet of 10^5
// rows holds no record of each cell.
#ifndef TERMPLAN_VIEW_XLSX_WORKBOOK_H_
#define TERMPLAN_VIEW_XLSX_WORKBOOK_H_

#include <xlsxwriter.h>

#include <string>

#include "console_io/status.h"

class XlsxWorkbook {
 public:
  // Begins the file at `path`; its temporary files go in the same folder.
  explicit XlsxWorkbook(const std::string& path);
  ~XlsxWorkbook() { close(); }
  XlsxWorkbook(const XlsxWorkbook&) = delete;
  XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

  lxw_workbook* get() const { return book_; }  // null when the file could not be begun
  // Writes the file out and reads it back: ok, or why it could not be
  // written whole, in one status (libxlsxwriter's own lines on standard
  // error are kept from the user). Only the first call writes.
  console_io::Status close();

 private:
  std::string path_;
  std::string scratch_;  // the temporary files' folder
  lxw_workbook* book_;
  bool closed_ = false;
  console_io::Status begun_;  // why the file could not be begun
};

#endif  // TERMPLAN_VIEW_XLSX_WORKBOOK_H_
