// The course record: one catalogue entry.
#ifndef TERMPLAN_TABLES_COURSE_H_
#define TERMPLAN_TABLES_COURSE_H_

#include <string>

namespace termplan {

struct Course {
  std::string id;    // the key by which prerequisites name a course
  std::string name;  // shown in the timetable cells
  int term = 0;      // 0-based semester: the earliest allowed, raised while scheduling
  int hours = 0;     // periods per week
};

}  // namespace termplan

#endif  // TERMPLAN_TABLES_COURSE_H_
