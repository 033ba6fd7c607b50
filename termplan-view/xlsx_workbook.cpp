#include "termplan-view/xlsx_workbook.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "termplan-view/xlsx_sheet.h"
#include "termplan-view/zip_check.h"

namespace {

// Standard error sent to /dev/null while one lives, and back when it goes.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) {
      dup2(null, STDERR_FILENO);
    }
    if (null >= 0) {
      close(null);
    }
  }
  ~QuietStandardError() {
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

XlsxWorkbook::XlsxWorkbook(const std::string& path)
    : path_(path), scratch_(std::filesystem::path(path).parent_path().string()) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  options.tmpdir = scratch_.empty() ? nullptr : scratch_.data();
  book_ = workbook_new_opt(path.c_str(), &options);
  if (book_ == nullptr) {
    begun_ = console_io::Status("cannot write " + path, console_io::lastSystemError());
  }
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
  errno = 0;
  {
    QuietStandardError quiet;
    error = workbook_close(book_);
  }
  book_ = nullptr;
  if (error != LXW_NO_ERROR) {
    std::error_code code = errno != 0 ? console_io::lastSystemError() : xlsxErrorCode(error);
    return console_io::Status("cannot write " + path_, code);
  }
  // libxlsxwriter does not check its writes to the temporary files each
  // sheet goes through, and zips a sheet that a full disk or a file-size
  // limit cut short as if it were whole; so the file is read back.
  if (!zipProblem(path_).empty()) {
    return console_io::Status("cannot write " + path_, xlsxCutShortCode());
  }
  return {};
}
