// What a person should look at in a plan: the courses not placed as asked,
// named and explained the same way in every format.
#ifndef TERMPLAN_VIEW_ATTENTION_H_
#define TERMPLAN_VIEW_ATTENTION_H_

#include <string>
#include <vector>

#include "termplan/outcome/placement_record.h"

// 周一 to 周五, by day of the grid.
extern const char* const kDayNames[5];

// The courses whose status is not kPlacedAsAsked, in catalogue order.
std::vector<int> needingAttention(const PlacementRecord& record);

// One line on what became of `course` and why: the semester asked for, where
// it went, and what a course never placed waits on.
std::string attentionDetail(const PlacementRecord& record, int course);

#endif  // TERMPLAN_VIEW_ATTENTION_H_
