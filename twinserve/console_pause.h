// Keeps the console open until the user presses a key.
#ifndef TWINSERVE_CONSOLE_PAUSE_H_
#define TWINSERVE_CONSOLE_PAUSE_H_

// On Windows runs the shell's "pause". Elsewhere waits for one key press when
// standard input is a terminal, and returns at once, writing nothing, when it is
// not. `outputAtLineStart` says whether standard output's last byte was a line
// end (or there was none), so that the prompt can start on a line of its own.
void pauseConsole(bool outputAtLineStart);

#endif  // TWINSERVE_CONSOLE_PAUSE_H_
