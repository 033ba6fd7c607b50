// termplan-view's command line.
#ifndef TERMPLAN_VIEW_VIEW_ARGUMENTS_H_
#define TERMPLAN_VIEW_VIEW_ARGUMENTS_H_

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "console_io/output_buffer.h"

namespace termplan::view {

enum class ViewFormat { kText, kHtml, kCsv, kXlsx };

constexpr int kMaximumTextWidth = 10000;

// The number `text` is when it is a plain decimal of at most five digits, as
// a width is written (no sign, no space, no base); nothing otherwise.
std::optional<int> plainDecimal(std::string_view text);

struct ViewOptions {
  ViewFormat format = ViewFormat::kText;
  std::string output;  // "" for standard output
  int width = 0;       // 0 when not given
  int semester = 0;    // the one semester to show, from 1; 0 for every one
  bool watch = false;  // plan again each time the catalogue is saved
  std::string catalogue;
};

// Reads the arguments into `options`. Returns nothing to go on, or the status
// to exit with: 0 after --help or --version (printed on `out`), 2 after a bad
// argument (told on `err` by the message rule, with the usage): a width that
// is not a plain decimal from kMinimumTextWidth to kMaximumTextWidth, an
// empty --output, an --output whose file name ends in an extension the
// viewer does not write (anything but .txt, .html, .htm, .csv and .xlsx, in
// any case), or in one that names another format than --format, or a
// --semester that is not a plain decimal from 1 to 8. The format comes from
// --format, else from the extension of --output, else text: a file never
// gets a format its name does not name.
std::optional<int> readViewArguments(int argc, char** argv, ViewOptions& options,
                                     console_io::OutputBuffer& out, std::ostream& err);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_VIEW_ARGUMENTS_H_
