#include "termplan-view/xlsx_sheet.h"

#include "console_io/ending_signals.h"
#include "console_io/error_category.h"
#include "console_io/status.h"
#include "termplan-view/display_width.h"

namespace termplan::view {

namespace {

// The UTF-16 units of the character that the byte `c` starts: two for a
// four-byte one, one for any other; none for a byte that continues one.
std::size_t utf16UnitsOf(char c) {
  auto byte = static_cast<unsigned char>(c);
  return (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
}

// Past the library's own errors.
constexpr int kCutShort = 1000;

const char* xlsxWords(int error) {
  return error == kCutShort ? "cut short, as on a full disk or past a file-size limit"
                            : lxw_strerror(static_cast<lxw_error>(error));
}

const console_io::ReasonCategory<int>& xlsxCategory() {
  static const console_io::ReasonCategory<int> kCategory("xlsxwriter", xlsxWords);
  return kCategory;
}

}  // namespace

std::error_code xlsxErrorCode(lxw_error error) {
  return xlsxCategory().code(static_cast<int>(error));
}

std::error_code xlsxCutShortCode() {
  return xlsxCategory().code(kCutShort);
}

std::string fittedToCell(const std::string& text) {
  if (text.size() <= kCellCharacters) {
    return text;  // no UTF-8 text has more UTF-16 units than bytes
  }
  std::size_t units = 0;
  for (char c : text) {
    units += utf16UnitsOf(c);
  }
  if (units <= kCellCharacters) {
    return text;
  }
  // The first characters that leave one unit free, for the ellipsis.
  std::size_t kept = 0;
  std::size_t at = 0;
  for (; at < text.size(); ++at) {
    std::size_t length = utf16UnitsOf(text[at]);
    if (length > 0 && kept + length > kCellCharacters - 1) {
      break;
    }
    kept += length;
  }
  return text.substr(0, at) + "…";
}

std::string headerFooterText(std::string_view before, std::string_view text,
                             std::string_view after) {
  auto unitsIn = [](std::string_view part) {
    std::size_t units = 0;
    for (char c : part) {
      units += utf16UnitsOf(c);
    }
    return units;
  };
  std::string escaped;
  for (char c : printable(text)) {
    escaped += c;
    if (c == '&') {
      escaped += '&';
    }
  }
  const std::size_t room = kHeaderFooterCharacters - unitsIn(before) - unitsIn(after);
  if (unitsIn(escaped) > room) {
    // The first characters that leave one unit free, for the ellipsis; a
    // doubled '&' is kept whole or not at all.
    std::size_t kept = 0;
    std::size_t at = 0;
    for (; at < escaped.size(); ++at) {
      const bool pair = escaped[at] == '&';
      std::size_t units = pair ? 2 : utf16UnitsOf(escaped[at]);
      if (units > 0 && kept + units > room - 1) {
        break;
      }
      kept += units;
      at += pair ? 1 : 0;
    }
    escaped.erase(at);
    escaped += "…";
  }
  return std::string(before) + escaped + std::string(after);
}

XlsxSheet::XlsxSheet(lxw_workbook* book, const std::string& name) {
  {
    // In constant-memory mode the library makes the sheet's temporary file
    // here, with a name for an instant before it is unlinked; an ending
    // signal waits that instant out.
    console_io::EndingSignalsHeld held;
    sheet_ = workbook_add_worksheet(book, name.c_str());
  }
  if (sheet_ == nullptr) {
    keep(LXW_ERROR_MEMORY_MALLOC_FAILED);
  }
}

void XlsxSheet::keep(lxw_error error) {
  console_io::keepFirst(error_, xlsxErrorCode(error));
}

void XlsxSheet::text(lxw_row_t row, lxw_col_t column, const std::string& text, lxw_format* format) {
  if (sheet_ != nullptr) {
    keep(worksheet_write_string(sheet_, row, column, fittedToCell(text).c_str(), format));
  }
}

void XlsxSheet::number(lxw_row_t row, lxw_col_t column, double number, lxw_format* format) {
  if (sheet_ != nullptr) {
    keep(worksheet_write_number(sheet_, row, column, number, format));
  }
}

void XlsxSheet::blank(lxw_row_t row, lxw_col_t column, lxw_format* format) {
  if (sheet_ != nullptr) {
    keep(worksheet_write_blank(sheet_, row, column, format));
  }
}

// The library refuses to merge a single cell, so `last` must lie past `first`, or that refusal
// becomes the sheet's error.
void XlsxSheet::mergeDown(lxw_row_t first, lxw_row_t last, lxw_col_t column,
                          const std::string& text, lxw_format* format) {
  if (sheet_ != nullptr) {
    keep(worksheet_merge_range(sheet_, first, column, last, column, fittedToCell(text).c_str(),
                               format));
  }
}

}  // namespace termplan::view
