#include "termplan-view/attention.h"

namespace termplan::view {

const char* const kDayNames[5] = {"周一", "周二", "周三", "周四", "周五"};

}  // namespace termplan::view
