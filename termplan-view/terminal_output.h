// Whether an output of termplan-view's would land on a terminal, by whichever
// name it is reached.
#ifndef TERMPLAN_VIEW_TERMINAL_OUTPUT_H_
#define TERMPLAN_VIEW_TERMINAL_OUTPUT_H_

#include <string>

namespace termplan::view {

// True when `output`, an --output path ("" for standard output), is a
// terminal: standard output on one, or a path that names one directly,
// through symbolic links, or as /dev/stdout or /proc/self/fd/1 do. Only a
// character device is opened to ask, for writing, without waiting and without
// becoming the controlling terminal; a FIFO is never opened, since that
// would wait for a reader.
bool reachesTerminal(const std::string& output);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_TERMINAL_OUTPUT_H_
