// Keeps the console open until the user presses a key.
#ifndef CONSOLE_IO_CONSOLE_PAUSE_H_
#define CONSOLE_IO_CONSOLE_PAUSE_H_

namespace console_io {

// On Windows runs the shell's "pause". Elsewhere waits for one key press when
// standard input is a terminal, and returns at once, writing nothing, when it is
// not. `outputAtLineStart` says whether standard output's last byte was a line
// end (or there was none), so that the prompt can start on a line of its own.
void pauseConsole(bool outputAtLineStart);

}  // namespace console_io

#endif  // CONSOLE_IO_CONSOLE_PAUSE_H_
