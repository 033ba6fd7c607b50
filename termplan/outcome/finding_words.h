// The words of every finding and every status, the one place they are
// written: termplan's report lines, and what the views say of each course.
// Fails only for want of memory, as std::bad_alloc.
#ifndef TERMPLAN_OUTCOME_FINDING_WORDS_H_
#define TERMPLAN_OUTCOME_FINDING_WORDS_H_

#include <string>

#include "termplan/outcome/findings.h"
#include "termplan/outcome/placement_record.h"
#include "termplan/tables/catalogue_notes.h"

namespace termplan {

// The status in the timetable's words, for the report and every view:
// 按要求排入, 因先修课程推迟, 拆到多个学期, …
const char* statusWords(PlacementStatus status);
// The status of `course` as a view names it: its status's words, or for a
// line read in part the field that stopped it (周学时未读全, 开课学期未读入).
const char* statusWordsOf(const Plan& plan, int course);

// Appends `finding`'s line of termplan's report, without its line end:
// "第N行：…" where it is about a line, its catalogue text escaped by the
// message rule. Appends nothing and returns false for a finding the report
// does not tell: a line the count left out, a course told with its
// semester or by the prerequisite it is no later than.
// REQUIRES: `finding` is of `plan`.
bool appendReportLine(std::string& out, const Finding& finding, const Plan& plan);

// Appends the report's last line, without its line end: the courses counted
// by status, and the lines the count left out.
void appendCountLine(std::string& out, const Plan& plan);

// Appends what became of `course`, not placed as asked, and why, for a view:
// the semester asked for and the prerequisite that raised it, why it moved
// on, where it went, and what a course never placed waits on; for a line
// read in part, what stopped it and what reading did. Its catalogue text is
// escaped by the message rule.
void appendAttentionDetail(std::string& out, const Plan& plan, int course);

// The status of a line the count left out, 未读入, and its detail: the count
// that left it (课程总数为1).
extern const char* const kLeftOutStatus;
void appendLeftOutDetail(std::string& out, const CatalogueNotes& notes);

}  // namespace termplan

#endif  // TERMPLAN_OUTCOME_FINDING_WORDS_H_
