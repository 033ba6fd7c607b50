// Keeps the console open until the user presses a key, as a console program's
// last step.
#ifndef CONSOLE_IO_CONSOLE_PAUSE_H_
#define CONSOLE_IO_CONSOLE_PAUSE_H_

namespace console_io {

// Waits for one key, only when standard input is a terminal (a console on
// Windows), and writes its message only to that terminal, never into a
// redirected standard output or standard error. `outputAtLineStart` says
// whether standard output's last byte was a line end (or there was none), so
// that on a screen the message starts on a line of its own; where standard
// output is no terminal, its bytes may reach the screen before or after the
// message, which then has a line end on both sides.
//
// On Windows the wait is the shell's "pause", so its message is in the
// system's language. Elsewhere the message is "Press any key to continue . . .",
// and the terminal's settings are put back however the wait ends: after a key,
// whose leftover bytes (the rest of an escape sequence, awaited briefly when
// they come apart) are discarded, or on SIGINT, SIGTERM, SIGHUP or SIGQUIT,
// which then end the program as usual. Stopped by Ctrl-Z, the wait gives the
// terminal back until it goes on, and then shows its message again. A signal
// the program was started with ignored stays ignored.
void pauseConsole(bool outputAtLineStart);

}  // namespace console_io

#endif  // CONSOLE_IO_CONSOLE_PAUSE_H_
