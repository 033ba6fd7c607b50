#include "termplan-view/text_width.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "termplan-view/render_text.h"
#include "termplan-view/terminal_output.h"

namespace termplan::view {

namespace {

constexpr int kDefaultWidth = 100;

}  // namespace

int textWidth(const ViewOptions& options) {
  if (options.width > 0) {
    return options.width;
  }
  if (options.output.empty()) {
    int columns = standardOutputColumns();
    if (columns > 0) {
      return std::max(columns, kMinimumTextWidth);
    }
  }
  const char* columns = std::getenv("COLUMNS");
  std::optional<int> given = columns != nullptr ? plainDecimal(columns) : std::nullopt;
  // A shell that knows no width may set COLUMNS to 0: that says nothing of the terminal.
  if (options.output.empty() && given && *given > 0) {
    return std::clamp(*given, kMinimumTextWidth, kMaximumTextWidth);
  }
  return kDefaultWidth;
}

}  // namespace termplan::view
