/*
 * Runs a program on a pseudo-terminal and plays its user. The constructor forks and starts it,
 * type() sends keys, waitFor() gathers what it prints into screen_, and exitCodeWithin() polls for
 * its end. The exit code is kept once the child is reaped, so later calls and the destructor do
 * not wait for it again. The two functions at the end chain these steps into test assertions.
 */
#include "tests/support/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"

TerminalSession::TerminalSession(const std::string& program, const TerminalOptions& options) {
  child_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
  if (child_ != 0) {
    if (child_ > 0) {
      // Kept open in the parent so that unreadInput() can query the program's side. O_NOCTTY stops
      // it from becoming the tests' own controlling terminal.
      programSide_ = open(ptsname(terminal_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    }
    return;
  }
  // A program a signal ends leaves no core file behind.
  rlimit noCore = {0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  setenv("LANG", options.language.c_str(), 1);
  // An empty path leaves that stream on the terminal; otherwise its output goes to the file and
  // never reaches screen_.
  for (auto [path, descriptor] : {std::pair{&options.outputPath, STDOUT_FILENO},
                                  std::pair{&options.errorPath, STDERR_FILENO}}) {
    if (!path->empty()) {
      int file = open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (file < 0 || dup2(file, descriptor) < 0) {
        _exit(127);
      }
    }
  }
  // An ignored signal stays ignored across execv, whereas a handler would be reset.
  for (int ignored : options.ignoredSignals) {
    signal(ignored, SIG_IGN);
  }
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const std::string& argument : options.arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  // Reached only when execv fails. _exit skips the exit handlers and buffered output copied from
  // the test process.
  _exit(127);
}

TerminalSession::~TerminalSession() {
  // A zero wait still checks once and reaps a child that has ended, so only one still running is
  // killed, then waited for to leave no zombie.
  if (child_ > 0 && exitCodeWithin(0) == -1) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (programSide_ >= 0) {
    close(programSide_);
  }
  if (terminal_ >= 0) {
    close(terminal_);
  }
}

bool TerminalSession::type(std::string_view keys) const {
  return write(terminal_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
}

bool TerminalSession::waitFor(std::string_view text, int seconds, std::size_t from) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The gathered text is searched again after each read, so a match split between two reads is
  // found, and one already on screen needs no read.
  while (screen_.find(text, from) == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      return false;
    }
    pollfd watched = {terminal_, POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
      // A timeout or an interrupted poll goes back to the deadline check, which decides whether to
      // give up.
      continue;
    }
    char buffer[4096];
    ssize_t got = read(terminal_, buffer, sizeof buffer);
    if (got <= 0) {
      return false;
    }
    screen_.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

int TerminalSession::exitCodeWithin(int milliseconds) {
  // Time is counted in sleeps of 10 ms: a limit of 25 checks at 0, 10, 20 and 30, then gives -1
  // for a program still running.
  for (int waited = 0; exitCode_ == -1; waited += 10) {
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == child_) {
      exitCode_ = exitCodeOf(status);
    } else if (waited >= milliseconds) {
      break;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return exitCode_;
}

void TerminalSession::sendSignal(int signal) const {
  kill(child_, signal);
}

termios TerminalSession::settings() const {
  termios now{};
  tcgetattr(terminal_, &now);
  return now;
}

int TerminalSession::unreadInput() const {
  // In canonical mode only whole lines count as readable; a key's leftover
  // bytes have no line end, so every byte is counted in raw mode.
  termios now{};
  tcgetattr(programSide_, &now);
  termios raw = now;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON);
  // TCSANOW switches the mode without discarding pending input, which would spoil the count. The
  // saved settings go back right after it.
  tcsetattr(programSide_, TCSANOW, &raw);
  int bytes = -1;
  ioctl(programSide_, FIONREAD, &bytes);
  tcsetattr(programSide_, TCSANOW, &now);
  return bytes;
}

testing::AssertionResult waitsForOneKey(const std::string& program, const std::string& input,
                                        std::string_view shown, const TerminalOptions& options) {
  TerminalSession session(program, options);
  std::string problem;
  if (!session.started()) {
    problem = "could not start it on a terminal";
  } else if (!session.type(input)) {
    problem = "could not type the input";
  } else if (!session.waitFor(shown)) {
    problem = "the expected text never showed";
  } else if (session.exitCodeWithin(300) != -1) {
    // Still running 300 ms after the text showed counts as waiting. The single key is then sent
    // without a line end, so a program that reads whole lines fails the next check.
    problem = "exited without waiting for a key";
  } else if (!session.type("x")) {
    problem = "could not press a key";
  } else {
    int status = session.exitCodeWithin(5000);
    if (status == -1) {
      problem = "still waiting after a key press";
    } else if (status != 0) {
      problem = "exit status " + std::to_string(status);
    }
  }
  if (problem.empty()) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << problem << "; the terminal showed " << testing::PrintToString(session.screen());
}

testing::AssertionResult showsBeforeAnyInput(const std::string& program, std::string_view shown,
                                             const TerminalOptions& options) {
  TerminalSession session(program, options);
  // Nothing is typed first, so a prompt held in a buffer while the program blocks on input fails
  // here after 5 seconds.
  if (session.waitFor(shown, 5)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "before any input the terminal showed " << testing::PrintToString(session.screen());
}
