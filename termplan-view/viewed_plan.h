// A catalogue loaded and scheduled exactly as termplan does, with the record
// of what became of every course and the findings worth telling, for a
// renderer to show.
// Fails with a console_io::Status; memory, as std::bad_alloc.
#ifndef TERMPLAN_VIEW_VIEWED_PLAN_H_
#define TERMPLAN_VIEW_VIEWED_PLAN_H_

#include <ostream>
#include <string>

#include "console_io/status.h"
#include "termplan/outcome/plan.h"

namespace termplan::view {

struct ViewedPlan : Plan {
  std::string path;       // the catalogue's, as given, for titles
  int onlySemester = -1;  // the one semester to show, from 0; -1 for every one
  int reloadSeconds = 0;  // how often a page made of it reloads itself; 0 for never
};

// Whether `plan` shows semester `semester` (from 0).
inline bool shows(const ViewedPlan& plan, int semester) {
  return plan.onlySemester < 0 || plan.onlySemester == semester;
}

// The last part of `path`: a page or a printed sheet is titled by its
// catalogue's name, not by the folders it was typed with.
std::string fileName(const std::string& path);

// Loads the catalogue at `path` into `plan`, schedules it and records it, and
// tells its report on `err` as termplan does. Returns ok, or "cannot open
// <path>" or "cannot read <path> at line N" with the reason, having told
// nothing. Throws std::bad_alloc when memory runs out.
// REQUIRES: `plan` is as a new one is.
console_io::Status planCatalogue(const std::string& path, std::ostream& err, ViewedPlan& plan);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_VIEWED_PLAN_H_
