// The planner's whole dialogue, over streams so that it can run in-process.
#ifndef TERMPLAN_PLANNER_H_
#define TERMPLAN_PLANNER_H_

#include <istream>
#include <ostream>

#include "console_io/output_buffer.h"
#include "termplan/scheduling/schedule.h"

namespace termplan {

// Asks on `out` for a catalogue path read from `in` (0: "input.txt") until one
// opens, loads it into a plan of its own, schedules it, asks for an output path (0:
// "output.txt") until the timetable is saved there, and waits for one more
// character. An output path that cannot be written, or that names the
// catalogue, is refused with its reason on `err`, and another is asked for; so
// is an output answer with more after it on its line, whose line is dropped.
// What the catalogue and its schedule left out or did surprisingly is told on
// `err`, one line each, closed by a count of the courses by what became of them; so is
// input that ends before a catalogue opens or the timetable is saved, and
// memory running out, which ends the run with no timetable claimed. Returns
// the exit status: 0, or 1 when input ended early, the catalogue could not be
// read or memory ran out. The progress lines show ids and names, and the
// console's echo of a path shows the path, as `text` says: escaped where
// `out` is a terminal.
int runPlanner(std::istream& in, console_io::OutputBuffer& out, std::ostream& err,
               ProgressText text = ProgressText::kAsRead);

}  // namespace termplan

#endif  // TERMPLAN_PLANNER_H_
