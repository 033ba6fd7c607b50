// termplan's report: each finding told on standard error, a line each, in the
// order it was found, closed by a count of the courses by what became of them.
// Fails only for want of memory, as std::bad_alloc.
#ifndef TERMPLAN_OUTCOME_REPORT_H_
#define TERMPLAN_OUTCOME_REPORT_H_

#include <ostream>
#include <string>
#include <string_view>

#include "termplan/outcome/finding_words.h"
#include "termplan/outcome/findings.h"
#include "termplan/outcome/plan.h"

namespace termplan {

// Calls `visit(line, finding)` with the report's line of each finding of
// `part` it tells, without its line end, and returns how many it told.
template <typename Visit>
long long forEachReportLine(const Vector<Finding>& part, const Plan& plan, Visit visit) {
  std::string line;  // each line in turn, in the one allocation
  long long told = 0;
  for (int i = 0; i < part.size(); ++i) {
    line.clear();
    if (appendReportLine(line, part[i], plan)) {
      visit(std::string_view(line), &part[i]);
      ++told;
    }
  }
  return told;
}

// Calls `visit(line, finding)` with every line of the whole report of
// `plan`: the file's findings, the courses', and the count when anything was
// told, whose finding is null.
template <typename Visit>
void forEachLineOfTheReport(const Plan& plan, Visit visit) {
  long long told = forEachReportLine(plan.findings.ofTheFile, plan, visit);
  told += forEachReportLine(plan.findings.ofTheCourses, plan, visit);
  if (told > 0) {
    std::string count;
    appendCountLine(count, plan);
    visit(std::string_view(count), static_cast<const Finding*>(nullptr));
  }
}

// Tells the findings of `part` on `err`; returns how many lines it told.
long long tellFindings(const Vector<Finding>& part, const Plan& plan, std::ostream& err);

// Tells the report's last line on `err`.
void tellCount(const Plan& plan, std::ostream& err);

// Tells the whole report of `plan` on `err`.
void tellReport(const Plan& plan, std::ostream& err);

}  // namespace termplan

#endif  // TERMPLAN_OUTCOME_REPORT_H_
