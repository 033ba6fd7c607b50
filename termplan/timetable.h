// Writing courseTable as the eight semester timetables.
#ifndef TERMPLAN_TIMETABLE_H_
#define TERMPLAN_TIMETABLE_H_

#include <ostream>
#include <string>

// Writes 96 lines: per semester a header, one line per period holding the five
// days' cells, and an empty line. Each cell is the course's name and id (or a
// row of hyphens when free), padded with spaces to 20 bytes, then a tab.
void writeTimetable(std::ostream& file);

// Creates or truncates `path` and writes the timetable there; false when the
// file could not be created or not fully written, or `path` holds a NUL byte.
bool saveTimetable(const std::string& path);

#endif  // TERMPLAN_TIMETABLE_H_
