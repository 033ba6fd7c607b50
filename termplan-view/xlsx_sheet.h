// One worksheet of a libxlsxwriter workbook as it is being written: it keeps
// the first error any write gave, and fits text to what a cell can hold.
#ifndef TERMPLAN_VIEW_XLSX_SHEET_H_
#define TERMPLAN_VIEW_XLSX_SHEET_H_

#include <xlsxwriter.h>

#include <string>
#include <system_error>

namespace termplan::view {

// The error_code for a libxlsxwriter error; its message is the library's own.
std::error_code xlsxErrorCode(lxw_error error);
// The error_code for a file the library made but did not write whole, which
// its unchecked writes to its temporary files leave on a full disk or past a
// file-size limit.
std::error_code xlsxCutShortCode();

// `text` as a cell can hold it: whole when it is at most kCellCharacters
// UTF-16 units long, else cut there and ended with "…". A cell given more is
// not written at all. `text` is UTF-8.
inline constexpr std::size_t kCellCharacters = 32767;
std::string fittedToCell(const std::string& text);

class XlsxSheet {
 public:
  XlsxSheet(lxw_workbook* book, const std::string& name);

  lxw_worksheet* get() const { return sheet_; }  // null when it could not be added
  // No error, or the first error of the writes.
  const std::error_code& error() const { return error_; }

  void text(lxw_row_t row, lxw_col_t column, const std::string& text, lxw_format* format = nullptr);
  void number(lxw_row_t row, lxw_col_t column, double number, lxw_format* format = nullptr);
  void blank(lxw_row_t row, lxw_col_t column, lxw_format* format);
  // Marks rows first…last of `column` as one merged cell. The text and the
  // format go to the cells of those rows not yet written out.
  void mergeDown(lxw_row_t first, lxw_row_t last, lxw_col_t column, const std::string& text,
                 lxw_format* format);

 private:
  void keep(lxw_error error);

  lxw_worksheet* sheet_ = nullptr;
  std::error_code error_;
};

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_XLSX_SHEET_H_
