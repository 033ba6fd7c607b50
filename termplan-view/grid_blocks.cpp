#include "termplan-view/grid_blocks.h"

#include "termplan/tables/tables.h"

std::vector<GridBlock> gridBlocks() {
  std::vector<GridBlock> blocks;
  for (int s = 0; s < kSemesters; ++s) {
    for (int d = 0; d < kDays; ++d) {
      const Vector<int>& periods = courseTable[s][d];
      for (int p = 0; p < kPeriods;) {
        int course = periods[p];
        int last = p;
        while (last + 1 < kPeriods && periods[last + 1] == course) {
          ++last;
        }
        if (course != kFreeCell) {
          blocks.push_back(GridBlock{s, d, p, last, course});
        }
        p = last + 1;
      }
    }
  }
  return blocks;
}
