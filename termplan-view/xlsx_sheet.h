// One worksheet of a libxlsxwriter workbook as it is being written: it keeps
// the first error any write gave, and fits text to what a cell can hold.
#ifndef TERMPLAN_VIEW_XLSX_SHEET_H_
#define TERMPLAN_VIEW_XLSX_SHEET_H_

#include <xlsxwriter.h>

#include <string>
#include <string_view>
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

// A printed header's or footer's codes and text, as the library takes it:
// `before`, printable(text) with each '&' doubled so that none reads as a
// code (&P, &N, &L…), then `after`, in at most kHeaderFooterCharacters UTF-16
// units, the most a spreadsheet program takes (the library writes none
// longer). Where the whole is longer, `text` is cut there and ended with "…".
// `before` and `after` are the view's own codes and words, and leave room.
inline constexpr std::size_t kHeaderFooterCharacters = 255;
std::string headerFooterText(std::string_view before, std::string_view text,
                             std::string_view after);

class XlsxSheet {
 public:
  XlsxSheet(lxw_workbook* book, const std::string& name);

  lxw_worksheet* get() const { return sheet_; }  // null when it could not be added
  // No error, or the first error of the writes.
  const std::error_code& error() const { return error_; }
  // Keeps `error` when it is the first: for the library's calls on get().
  void keep(lxw_error error);

  void text(lxw_row_t row, lxw_col_t column, const std::string& text, lxw_format* format = nullptr);
  void number(lxw_row_t row, lxw_col_t column, double number, lxw_format* format = nullptr);
  void blank(lxw_row_t row, lxw_col_t column, lxw_format* format);
  // Marks rows first…last of `column` as one merged cell. The text and the
  // format go to the cells of those rows not yet written out.
  void mergeDown(lxw_row_t first, lxw_row_t last, lxw_col_t column, const std::string& text,
                 lxw_format* format);

 private:
  lxw_worksheet* sheet_ = nullptr;
  std::error_code error_;
};

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_XLSX_SHEET_H_
