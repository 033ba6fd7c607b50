// The plan as text for a terminal: a grid per semester, aligned by display
// width, then the courses that need attention.
#ifndef TERMPLAN_VIEW_RENDER_TEXT_H_
#define TERMPLAN_VIEW_RENDER_TEXT_H_

#include <ostream>

#include "termplan-view/viewed_plan.h"

// Lines fit in `width` columns where the ids allow: names are shortened with
// "…", ids never, and the needs-attention entries are wrapped. A day is no
// wider than its widest course needs. A block shows its course in its first
// period and "│" below.
void renderText(const ViewedPlan& plan, int width, std::ostream& out);

#endif  // TERMPLAN_VIEW_RENDER_TEXT_H_
