/*
 * Remembers the number of the first line in which something other than whitespace follows a CR.
 */
#include "termplan/reading/line_ends.h"

#include <algorithm>

#include "console_io/integer_scan.h"

namespace termplan {

void LineEndCheck::look(std::string_view line, long long number) {
  if (first_ != 0) {
    return;  // told once
  }
  std::size_t carriageReturn = line.find('\r');
  if (carriageReturn == std::string_view::npos) {
    return;
  }
  // Only the first CR needs a look, since text after a later one follows it too.
  std::string_view after = line.substr(carriageReturn + 1);
  if (!std::all_of(after.begin(), after.end(), console_io::isSpace)) {
    first_ = number;
  }
}

}  // namespace termplan
