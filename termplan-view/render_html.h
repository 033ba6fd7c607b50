// The plan as one self-contained web page: no script, nothing fetched.
#ifndef TERMPLAN_VIEW_RENDER_HTML_H_
#define TERMPLAN_VIEW_RENDER_HTML_H_

#include <string>
#include <string_view>

#include "console_io/output_buffer.h"
#include "termplan-view/viewed_plan.h"

namespace termplan::view {

// Under a header with a link to each semester, a table per semester (周一…周五
// over the columns, 第1节…第10节 beside the rows, each block one cell spanning
// its periods, a colour per course id) and its lists by day for a phone,
// that semester's courses under it, then the courses that need attention and
// the catalogue's warnings. A print stylesheet puts a semester on a page.
void renderHtml(const ViewedPlan& plan, console_io::OutputBuffer& out);

// `text` with &, <, >, " and ' escaped for HTML text and attribute values.
std::string escapedHtml(const std::string& text);
// The same, appended to `out`.
void appendEscapedHtml(std::string& out, std::string_view text);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_RENDER_HTML_H_
