#include "console_io/console_pause.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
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

constexpr char kMessage[] = "Press any key to continue . . .";

// The signals by which a terminal, or its user, ends a run: the wait puts the
// terminal back before each takes effect.
constexpr int kTerminalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the signal handlers need; set before they are installed.
termios savedSettings;
termios oneKeySettings;
struct sigaction stopping;
int terminal = -1;  // where the message is shown

void show(const char* text) {
  static_cast<void>(::write(terminal, text, std::strlen(text)));
}

// Installed with SA_RESETHAND, so the signal raised again here ends the
// program by its default action once the handler returns, and the shell sees
// the usual status.
void restoreAndEnd(int signal) {
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
  raise(signal);
}

// Ctrl-Z: the terminal is put back while the program is stopped, and the
// wait's own settings come again when it is continued. Installed with
// SA_RESETHAND, so the signal raised again, once unblocked, stops the program
// by its default action (or is dropped, where nothing could continue it).
void restoreAndStop(int signal) {
  tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, signal);
  sigprocmask(SIG_UNBLOCK, &blocked, nullptr);
  raise(signal);
  sigaction(signal, &stopping, nullptr);
  tcsetattr(STDIN_FILENO, TCSANOW, &oneKeySettings);
  // Meanwhile the shell has had the screen: say again what is awaited.
  show(kMessage);
}

// Installs `handler` for `signal` unless the program was started with the
// signal ignored, which it must stay; true when installed, and then
// `previous` holds what was there.
bool handle(int signal, const struct sigaction& handler, struct sigaction& previous) {
  if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) {
    return false;
  }
  return sigaction(signal, &handler, nullptr) == 0;
}

// Reads one key. A key may send several bytes (an arrow sends three), and over
// a slow line they may come apart: after an escape byte the rest of its
// sequence is awaited a little while, as terminal programs do, so that none is
// left for the shell. What is left is dropped by the caller.
void readOneKey() {
  char key[32];
  auto readSome = [&key] {
    ssize_t got;
    while ((got = ::read(STDIN_FILENO, key, sizeof key)) < 0 && errno == EINTR) {
    }
    return got;
  };
  ssize_t got = readSome();
  bool escape = got > 0 && std::memchr(key, '\x1b', static_cast<std::size_t>(got)) != nullptr;
  while (escape) {
    pollfd more = {STDIN_FILENO, POLLIN, 0};
    escape = poll(&more, 1, 50) > 0 && readSome() > 0;
  }
}

}  // namespace

void pauseConsole(bool outputAtLineStart) {
  if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &savedSettings) != 0) {
    return;
  }
  // The message goes to the terminal the key comes from, whatever standard
  // output and standard error are.
  const char* name = ttyname(STDIN_FILENO);
  int opened = name != nullptr ? open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
  terminal = opened >= 0 ? opened : STDIN_FILENO;
  // A Ctrl-Z from here until the wait's settings and handlers are in place
  // is held back, then handled as in the wait: stopped before then, the
  // program would come back to the wait without showing its message again.
  sigset_t stopKey;
  sigset_t unheld;
  sigemptyset(&stopKey);
  sigaddset(&stopKey, SIGTSTP);
  sigprocmask(SIG_BLOCK, &stopKey, &unheld);
  // Output that reaches the screen some other way (through `| cat`, say) may
  // come before or after the message, so then it gets a line of its own at
  // both ends.
  const bool outputOnTerminal = isatty(STDOUT_FILENO) != 0;
  if (!outputOnTerminal || !outputAtLineStart) {
    show("\n");
  }
  show(kMessage);
  if (!outputOnTerminal) {
    show("\n");
  }

  oneKeySettings = savedSettings;
  oneKeySettings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  oneKeySettings.c_cc[VMIN] = 1;
  oneKeySettings.c_cc[VTIME] = 0;

  struct sigaction restoring = {};
  restoring.sa_handler = restoreAndEnd;
  restoring.sa_flags = static_cast<int>(SA_RESETHAND);
  sigemptyset(&restoring.sa_mask);
  for (int signal : kTerminalSignals) {
    sigaddset(&restoring.sa_mask, signal);
  }
  stopping = restoring;
  stopping.sa_handler = restoreAndStop;
  struct sigaction previous[std::size(kTerminalSignals)];
  bool installed[std::size(kTerminalSignals)];
  for (std::size_t i = 0; i < std::size(kTerminalSignals); ++i) {
    installed[i] = handle(kTerminalSignals[i], restoring, previous[i]);
  }
  struct sigaction previousStopping;
  bool stoppingInstalled = handle(SIGTSTP, stopping, previousStopping);

  tcsetattr(STDIN_FILENO, TCSANOW, &oneKeySettings);
  sigprocmask(SIG_SETMASK, &unheld, nullptr);
  // Straight from the descriptor: input typed ahead may sit in the program's
  // own buffer, and in this mode one key ends the read, not a whole line.
  readOneKey();
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);

  for (std::size_t i = 0; i < std::size(kTerminalSignals); ++i) {
    if (installed[i]) {
      sigaction(kTerminalSignals[i], &previous[i], nullptr);
    }
  }
  if (stoppingInstalled) {
    sigaction(SIGTSTP, &previousStopping, nullptr);
  }
  if (outputOnTerminal) {
    show("\n");
  }
  if (opened >= 0) {
    close(opened);
  }
}

#endif

}  // namespace console_io
