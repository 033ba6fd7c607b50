#include "timetable.h"

#include <iomanip>

#include "tables.h"

namespace {

constexpr int kCellWidth = 20;
const char kFreeCellText[] = "--------------";

std::string cellText(int occupant) {
  if (occupant == kFreeCell) {
    return kFreeCellText;
  }
  return courses[occupant].name + courses[occupant].id;
}

}  // namespace

void writeTimetable(std::ostream& file) {
  for (int semester = 0; semester < kSemesters; ++semester) {
    file << "第" << semester + 1 << "学期课表" << '\n';
    for (int period = 0; period < kPeriods; ++period) {
      for (int day = 0; day < kDays; ++day) {
        // The field width counts bytes, so multi-byte names take fewer columns.
        file << std::left << std::setw(kCellWidth) << cellText(courseTable[semester][day][period])
             << '\t';
      }
      file << '\n';
    }
    file << '\n';
  }
}

SaveResult saveTimetable(const std::string& path, const FileIdentity& catalogue) {
  return saveFile(path, catalogue, writeTimetable);
}
