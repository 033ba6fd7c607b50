// How many columns termplan-view's text is fitted in.
#ifndef TERMPLAN_VIEW_TEXT_WIDTH_H_
#define TERMPLAN_VIEW_TEXT_WIDTH_H_

#include "termplan-view/view_arguments.h"

namespace termplan::view {

// --width, else the width of the terminal standard output is or is piped to
// (as through a pager or head), else COLUMNS when it is a plain number above
// 0, else 100; never fewer than the grid needs, however narrow the terminal.
int textWidth(const ViewOptions& options);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_TEXT_WIDTH_H_
