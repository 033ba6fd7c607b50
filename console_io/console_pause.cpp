#include "console_pause.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#endif

namespace console_io {

#ifdef _WIN32

namespace {

bool isConsole(DWORD standardHandle) {
  DWORD mode;
  return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}

}  // namespace

void pauseConsole(bool outputAtLineStart) {
  if (!isConsole(STD_INPUT_HANDLE)) {
    return;
  }
  if (isConsole(STD_OUTPUT_HANDLE)) {
    if (!outputAtLineStart) {
      DWORD written;
      WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), L"\n", 1, &written, nullptr);
    }
    static_cast<void>(std::system("pause"));
  } else {
    // The shell's message goes to the console, not into the redirected output.
    static_cast<void>(std::system("pause >CON"));
  }
}

#else

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What a signal handler needs to put the terminal back; set before the
// handlers are installed.
termios savedSettings;

// Installed with SA_RESETHAND, so the signal raised again here ends the
// program by its default action once the handler returns, and the shell sees
// the usual status.
void restoreAndEnd(int signal) {
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
  raise(signal);
}

void show(int terminal, const char* text) {
  static_cast<void>(::write(terminal, text, std::strlen(text)));
}

}  // namespace

void pauseConsole(bool outputAtLineStart) {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedSettings) != 0) {
    return;
  }
  // The message goes to the terminal the key comes from, whatever standard
  // output and standard error are.
  const char* name = ttyname(STDIN_FILENO);
  int opened = name != nullptr ? open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
  int terminal = opened >= 0 ? opened : STDIN_FILENO;
  if (!outputAtLineStart && isatty(STDOUT_FILENO)) {
    show(terminal, "\n");
  }
  show(terminal, "Press any key to continue . . .");

  struct sigaction restoring = {};
  restoring.sa_handler = restoreAndEnd;
  restoring.sa_flags = static_cast<int>(SA_RESETHAND);
  sigemptyset(&restoring.sa_mask);
  for (int signal : kEndingSignals) {
    sigaddset(&restoring.sa_mask, signal);
  }
  struct sigaction previous[std::size(kEndingSignals)];
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], &restoring, &previous[i]);
  }

  termios oneKey = savedSettings;
  oneKey.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  oneKey.c_cc[VMIN] = 1;
  oneKey.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &oneKey);
  // Straight from the descriptor: input typed ahead may sit in the program's
  // own buffer, and in this mode one key ends the read, not a whole line. A
  // key that sends several bytes sends them at once; what is left is dropped.
  char key[32];
  while (::read(STDIN_FILENO, key, sizeof key) < 0 && errno == EINTR) {
  }
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);

  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], &previous[i], nullptr);
  }
  show(terminal, "\n");
  if (opened >= 0) {
    close(opened);
  }
}

#endif

}  // namespace console_io
