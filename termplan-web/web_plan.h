// A catalogue's bytes planned as termplan-view plans a file, for the page that
// plans in the browser: its page, timetable file, CSV, workbook and report, as
// bytes.
#ifndef TERMPLAN_WEB_WEB_PLAN_H_
#define TERMPLAN_WEB_WEB_PLAN_H_

#include <string>
#include <string_view>

#include "termplan-view/viewed_plan.h"

namespace termplan::web {

// What the page shows and saves of one catalogue.
struct WebPlan {
  bool planned = false;   // false when the catalogue could not be read
  std::string failure;    // then, termplan-view's line saying why
  std::string html;       // renderHtml's page
  std::string timetable;  // the file termplan saves, byte for byte
  std::string csv;        // renderCsv's file
  std::string report;     // what termplan-view tells on standard error
  view::ViewedPlan plan;  // what the workbook is made of, when asked for
};

// A workbook as renderXlsx writes it, or why it could not be written.
struct WebWorkbook {
  bool written = false;
  std::string failure;  // when not written, termplan-view's line saying why
  std::string bytes;    // when written, the file
};

// Plans `bytes` as `termplan-view name` would plan the file `name` holding
// them, in the working folder. Each call plans afresh. Throws std::bad_alloc
// when memory runs out.
// REQUIRES: `name` is a file name: not empty, no '/', no NUL, not . or ..
WebPlan planBytes(const std::string& name, std::string_view bytes);

// The workbook `termplan-view --output FILE.xlsx` writes of the plan, made in
// `folder` of the module's file system (its temporary files too), where
// nothing of it is left. A failure names the file `shownName`. Throws
// std::bad_alloc when memory runs out.
// REQUIRES: web.planned; `folder` exists and is writable.
WebWorkbook workbookOf(const WebPlan& web, const std::string& folder, const std::string& shownName);

}  // namespace termplan::web

#endif  // TERMPLAN_WEB_WEB_PLAN_H_
