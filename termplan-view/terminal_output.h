// Whether an output of termplan-view's would land on a terminal, by whichever
// name it is reached, and what that terminal is like. On Windows a terminal
// is a console.
#ifndef TERMPLAN_VIEW_TERMINAL_OUTPUT_H_
#define TERMPLAN_VIEW_TERMINAL_OUTPUT_H_

#include <string>

namespace termplan::view {

// True when `output`, an --output path ("" for standard output), is a
// terminal: standard output on one, or a path that names one directly,
// through symbolic links, or as /dev/stdout or /proc/self/fd/1 do. Only a
// character device is opened to ask, for writing, without waiting and without
// becoming the controlling terminal; a FIFO is never opened, since that
// would wait for a reader. On Windows: standard output on a console, or a
// path that opens one (CON, CONOUT$); a named pipe is never opened.
bool reachesTerminal(const std::string& output);

// Whether standard output and standard error are one terminal, where a view
// that closes with the report would show each of its lines a second time. On
// Windows, both on a console: a process has only one.
bool outputAndErrorShareATerminal();

// The columns of the terminal standard output is on, or is piped to (as
// through a pager or head): the process's own terminal, or console. 0 when
// there is none. A console's width is its window's, not its buffer's.
int standardOutputColumns();

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_TERMINAL_OUTPUT_H_
