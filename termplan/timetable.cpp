#include "termplan/timetable.h"

#include <cstddef>

#include "termplan/tables/tables.h"

namespace termplan {

namespace {

constexpr std::size_t kCellWidth = 20;
const char kFreeCellText[] = "--------------";

// The cell's text (the course's name and id, or hyphens when free), padded
// with spaces to kCellWidth bytes, then a tab. The width counts bytes, so
// multi-byte names take fewer columns. Nothing is allocated, however long the name.
void writeCell(console_io::OutputBuffer& file, const Vector<Course>& courses, int occupant) {
  std::size_t width;
  if (occupant == kFreeCell) {
    file << kFreeCellText;
    width = sizeof kFreeCellText - 1;
  } else {
    const Course& course = courses[occupant];
    file << course.name << course.id;
    width = course.name.size() + course.id.size();
  }
  for (; width < kCellWidth; ++width) {
    file << ' ';
  }
  file << '\t';
}

}  // namespace

void writeTimetable(const Catalogue& catalogue, const Schedule& schedule,
                    console_io::OutputBuffer& file) {
  const Grid& courseTable = schedule.courseTable;
  for (int semester = 0; semester < kSemesters; ++semester) {
    file << "第" << semester + 1 << "学期课表" << '\n';
    for (int period = 0; period < kPeriods; ++period) {
      for (int day = 0; day < kDays; ++day) {
        writeCell(file, catalogue.courses, courseTable[semester][day][period]);
      }
      file << '\n';
    }
    file << '\n';
  }
}

console_io::Status saveTimetable(const std::string& path, const Catalogue& catalogue,
                                 const Schedule& schedule, const FileIdentity& catalogueFile) {
  return saveFile(path, catalogueFile, [&catalogue, &schedule](console_io::OutputBuffer& file) {
    writeTimetable(catalogue, schedule, file);
  });
}

}  // namespace termplan
