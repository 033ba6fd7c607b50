/*
 * Holds wording the views share and builds a view's opening summary.
 */
#include "termplan-view/attention.h"

namespace termplan::view {

const char* const kDayNames[5] = {"周一", "周二", "周三", "周四", "周五"};
const char kEveryCourseAsAsked[] = "每门课程都按要求排入课表";
const char kAttentionHeading[] = "需要注意";
const char kReportHeading[] = "课程文件的提示";

void appendSummary(std::string& out, const Plan& plan) {
  if (everythingAsAsked(plan.findings)) {
    out += kEveryCourseAsAsked;
    return;
  }
  const int entries = attentionEntries(plan.findings);
  // With no entries the remaining findings concern the file, so it is named instead; 3 entries
  // give 3门课程需要注意.
  out += (entries > 0 ? std::to_string(entries) + "门课程" : std::string("课程文件")) +
         kAttentionHeading;
}

}  // namespace termplan::view
