// termplan-view --watch: the view made again each time the catalogue is saved.
#ifndef TERMPLAN_VIEW_WATCH_H_
#define TERMPLAN_VIEW_WATCH_H_

#include "console_io/output_buffer.h"
#include "termplan-view/view_arguments.h"

namespace termplan::view {

// Makes the view once, then again after each save of options.catalogue,
// whether the file is written in place or an editor renames a new one over
// it: the catalogue's folder is watched, and a burst of changes is let settle
// (kSettleMilliseconds of quiet) before the catalogue is read. With --output
// the file is written whole each time through the safe save, the report told
// on standard error, and a page reloads itself every kReloadSeconds; without
// it the terminal's alternate screen shows the view, drawn again after each
// save and each resize, and is left as found at the end. A catalogue caught
// half-saved shows its warnings until the next save. Ctrl-C (or TERM, HUP,
// QUIT) ends it quietly, with status 0 and the last file whole.
// Returns the exit status: 2, told, when there is neither --output nor a
// terminal on standard output; 1 when the folder cannot be watched.
int watchCatalogue(const ViewOptions& options, console_io::OutputBuffer& standardOutput);

inline constexpr int kSettleMilliseconds = 150;
inline constexpr int kReloadSeconds = 2;

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_WATCH_H_
