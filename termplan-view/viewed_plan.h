// A catalogue loaded and scheduled exactly as termplan does, with the record
// of what became of every course, for a renderer to show.
// Fails with a console_io::Status; memory, as std::bad_alloc.
#ifndef TERMPLAN_VIEW_VIEWED_PLAN_H_
#define TERMPLAN_VIEW_VIEWED_PLAN_H_

#include <ostream>
#include <string>
#include <string_view>

#include "console_io/status.h"
#include "termplan/outcome/plan.h"

namespace termplan::view {

struct ViewedPlan : Plan {
  std::string path;       // the catalogue's, as given, for titles
  std::string warnings;   // what termplan tells on standard error, a line each
  int onlySemester = -1;  // the one semester to show, from 0; -1 for every one
};

// Whether `plan` shows semester `semester` (from 0).
inline bool shows(const ViewedPlan& plan, int semester) {
  return plan.onlySemester < 0 || plan.onlySemester == semester;
}

// Calls `visit` with each line of plan.warnings, without its '\n'.
template <typename Visit>
void forEachWarning(const ViewedPlan& plan, Visit visit) {
  std::string_view rest = plan.warnings;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    visit(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
}

// Loads the catalogue at `path` into `plan`, schedules it and records it, telling the warnings on
// `err` as termplan does, and keeping them in plan.warnings too when `keepWarnings`. Returns ok, or
// "cannot open <path>" or "cannot read <path> at line N" with the reason. Throws std::bad_alloc
// when memory runs out. REQUIRES: `plan` is as a new one is.
console_io::Status planCatalogue(const std::string& path, bool keepWarnings, std::ostream& err,
                                 ViewedPlan& plan);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_VIEWED_PLAN_H_
