#include "termplan-view/attention.h"

namespace termplan::view {

const char* const kDayNames[5] = {"周一", "周二", "周三", "周四", "周五"};

void appendSummary(std::string& out, const Plan& plan) {
  if (everythingAsAsked(plan.findings)) {
    out += "每门课程都按要求排入课表";
    return;
  }
  const int entries = attentionEntries(plan.findings);
  out += entries > 0 ? std::to_string(entries) + "门课程需要注意" : "课程文件需要注意";
}

}  // namespace termplan::view
