// Writing a schedule's grid as the eight semester timetables.
#ifndef TERMPLAN_TIMETABLE_H_
#define TERMPLAN_TIMETABLE_H_

#include <string>

#include "console_io/output_buffer.h"
#include "termplan/saving/file_identity.h"
#include "termplan/saving/save_file.h"
#include "termplan/scheduling/schedule.h"
#include "termplan/tables/catalogue.h"

namespace termplan {

// Writes 96 lines: per semester a header, one line per period holding the five
// days' cells, and an empty line. Each cell is the course's name and id (or a
// row of hyphens when free), padded with spaces to 20 bytes, then a tab.
// REQUIRES: `schedule` is of `catalogue`.
void writeTimetable(const Catalogue& catalogue, const Schedule& schedule,
                    console_io::OutputBuffer& file);

// Writes the timetable at `path` as saveFile does: a regular file is replaced
// whole or not at all, and `catalogue` is never written over.
console_io::Status saveTimetable(const std::string& path, const Catalogue& catalogue,
                                 const Schedule& schedule,
                                 const FileIdentity& catalogueFile = FileIdentity());

}  // namespace termplan

#endif  // TERMPLAN_TIMETABLE_H_
