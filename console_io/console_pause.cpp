#include "console_pause.h"

#include <cstdlib>
#include <iostream>

#ifndef _WIN32
#include <termios.h>
#include <unistd.h>
#endif

namespace console_io {

void pauseConsole(bool outputAtLineStart) {
#ifdef _WIN32
  static_cast<void>(outputAtLineStart);
  static_cast<void>(std::system("pause"));
#else
  if (!isatty(STDIN_FILENO)) {
    return;
  }
  termios saved;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) {
    return;
  }
  // The prompt goes to standard error so that redirected output stays the program's own.
  if (!outputAtLineStart && isatty(STDOUT_FILENO)) {
    std::cerr << '\n';
  }
  std::cerr << "Press any key to continue . . ." << std::flush;
  termios oneKey = saved;
  oneKey.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  oneKey.c_cc[VMIN] = 1;
  oneKey.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &oneKey);
  // Straight from the descriptor: input typed ahead may sit in the program's
  // own buffer, and in this mode one key ends the read, not a whole line.
  char key;
  static_cast<void>(read(STDIN_FILENO, &key, 1));
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  std::cerr << '\n';
#endif
}

}  // namespace console_io
