// The plan as text for a terminal: a grid per semester, aligned by display
// width, then the courses that need attention.
#ifndef TERMPLAN_VIEW_RENDER_TEXT_H_
#define TERMPLAN_VIEW_RENDER_TEXT_H_

#include "console_io/output_buffer.h"
#include "termplan-view/viewed_plan.h"

namespace termplan::view {

// The narrowest width the grid fits in: a day's name in each day's column.
constexpr int kMinimumTextWidth = 36;

// Every line fits in `width` columns: a block of one period shows its
// course's name and id on one line, a longer block its name, its id below
// and "|" further down, each cut to the cell as cellTexts says, so that no
// two courses of a semester look alike where the cell can tell them apart;
// the needs-attention entries are cut to a few lines and wrapped. A day is
// no wider than its widest course needs. The text is at most a few times
// the grid's cells times `width`, whatever the catalogue holds. The
// catalogue's warnings close it, as standard error told them.
// REQUIRES: width >= kMinimumTextWidth.
void renderText(const ViewedPlan& plan, int width, console_io::OutputBuffer& out);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_RENDER_TEXT_H_
