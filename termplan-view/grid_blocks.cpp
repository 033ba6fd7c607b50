/*
 * Reads a semester-by-day-by-period grid into runs of equal periods and per-semester counts, with
 * the hue and wording to show them. Nothing is kept between calls, so they may come in whatever
 * order.
 */
#include "termplan-view/grid_blocks.h"

#include <algorithm>
#include <cmath>

#include "termplan/tables/tables.h"

namespace termplan::view {

std::vector<GridBlock> gridBlocks(const Grid& courseTable) {
  std::vector<GridBlock> blocks;
  for (int s = 0; s < kSemesters; ++s) {
    std::vector<int> seen;  // the semester's courses so far, by place: at most 50
    for (int d = 0; d < kDays; ++d) {
      const Vector<int>& periods = courseTable[s][d];
      for (int p = 0; p < kPeriods;) {
        int course = periods[p];
        int last = p;
        // A run ends with its day: a course in one day's last period and the next day's first
        // gives two blocks.
        while (last + 1 < kPeriods && periods[last + 1] == course) {
          ++last;
        }
        if (course != kFreeCell) {
          auto place = std::find(seen.begin(), seen.end(), course);
          if (place == seen.end()) {
            // insert may move the vector's storage; the iterator it returns stays good for the
            // subtraction below.
            place = seen.insert(seen.end(), course);
          }
          blocks.push_back(
              GridBlock{s, d, p, last, course, static_cast<int>(place - seen.begin())});
        }
        p = last + 1;
      }
    }
  }
  return blocks;
}

SemesterTotals semesterTotals(const Grid& courseTable, int semester) {
  SemesterTotals totals;
  std::vector<int> seen;
  for (int d = 0; d < kDays; ++d) {
    for (int p = 0; p < kPeriods; ++p) {
      int course = courseTable[semester][d][p];
      if (course != kFreeCell) {
        ++totals.periods;
        seen.push_back(course);
      }
    }
  }
  // unique drops only neighbouring repeats, so equal courses must meet first: 7, 3, 7 sorts to 3,
  // 7, 7 and counts 2.
  std::sort(seen.begin(), seen.end());
  totals.courses = static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
  return totals;
}

double hueOf(int k) {
  // k = 3 gives 412.52328, wrapped to 52.52328.
  return std::fmod(k * 137.50776, 360.0);
}

std::string totalsText(const SemesterTotals& totals) {
  return std::to_string(totals.courses) + "门课程，" + std::to_string(totals.periods) + "/" +
         std::to_string(kDays * kPeriods) + "学时";
}

}  // namespace termplan::view
