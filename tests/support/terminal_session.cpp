#include "terminal_session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "run_program.h"

namespace {

// Reads what the terminal shows until `wanted` appears or `seconds` pass.
bool readUntil(int terminal, std::string& shown, const std::string& wanted, int seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (shown.find(wanted) == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      return false;
    }
    pollfd watched = {terminal, POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
      continue;
    }
    char buffer[4096];
    ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got <= 0) {
      return false;
    }
    shown.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

// The exit code (as exitCodeOf() gives it), or -1 when the program has not
// exited within `milliseconds`.
int exitStatusWithin(pid_t child, int milliseconds) {
  for (int waited = 0; waited <= milliseconds; waited += 10) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      return exitCodeOf(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

}  // namespace

testing::AssertionResult waitsForOneKey(const std::string& program, const std::string& input,
                                        const std::string& shown) {
  int terminal = -1;
  pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) {
    return testing::AssertionFailure() << "forkpty failed";
  }
  if (child == 0) {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string problem;
  std::string screen;
  if (write(terminal, input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    problem = "could not type the input";
  } else if (!readUntil(terminal, screen, shown, 10)) {
    problem = "the expected text never showed";
  } else if (exitStatusWithin(child, 300) != -1) {
    problem = "exited without waiting for a key";
  } else if (write(terminal, "x", 1) != 1) {
    problem = "could not press a key";
  } else {
    int status = exitStatusWithin(child, 5000);
    if (status == -1) {
      problem = "still waiting after a key press";
    } else if (status != 0) {
      problem = "exit status " + std::to_string(status);
    }
  }
  close(terminal);
  if (problem.empty()) {
    return testing::AssertionSuccess();
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return testing::AssertionFailure()
         << problem << "; the terminal showed " << testing::PrintToString(screen);
}

testing::AssertionResult showsBeforeAnyInput(const std::string& program, const std::string& shown) {
  int terminal = -1;
  pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) {
    return testing::AssertionFailure() << "forkpty failed";
  }
  if (child == 0) {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string screen;
  bool found = readUntil(terminal, screen, shown, 5);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(terminal);
  if (found) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "before any input the terminal showed " << testing::PrintToString(screen);
}
