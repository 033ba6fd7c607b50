// What a person should look at in a plan: the courses not placed as asked,
// named and explained the same way in every format.
#ifndef TERMPLAN_VIEW_ATTENTION_H_
#define TERMPLAN_VIEW_ATTENTION_H_

#include <string>
#include <vector>

#include "termplan/outcome/plan.h"

namespace termplan::view {

// 周一 to 周五, by day of the grid.
extern const char* const kDayNames[5];

// The courses whose status is not kPlacedAsAsked, in catalogue order.
std::vector<int> needingAttention(const PlacementRecord& record);

// One line on what became of `course` and why: the semester asked for, where
// it went, and what a course never placed waits on.
std::string attentionDetail(const Plan& plan, int course);
// The same, appended to `out`.
void appendAttentionDetail(std::string& out, const Plan& plan, int course);

// The status and the detail of a line the count left out: 未读入, and the
// count that left it (课程总数为1).
extern const char* const kLeftOutStatus;
std::string leftOutDetail(const CatalogueNotes& notes);

// What the catalogue as a whole needs a word on, a line each: its encoding,
// semesters that look counted from 1.
std::vector<std::string> catalogueNotices(const Plan& plan);

// The number of entries the needs-attention list has: the courses not placed
// as asked and the lines the count left out.
std::size_t attentionEntries(const Plan& plan);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_ATTENTION_H_
