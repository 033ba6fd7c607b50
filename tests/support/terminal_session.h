// Running a built program on a pseudo-terminal, as a person at a console would.
#ifndef TESTS_SUPPORT_TERMINAL_SESSION_H_
#define TESTS_SUPPORT_TERMINAL_SESSION_H_

#include <gtest/gtest.h>
#include <sys/types.h>
#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

struct TerminalOptions {
  // LANG in the program's environment, with LC_ALL and LC_CTYPE taken out,
  // so that it alone says what the terminal shows.
  std::string language = "C";
  std::string outputPath;              // standard output to this file instead of the terminal
  std::string errorPath;               // standard error to this file instead of the terminal
  std::vector<std::string> arguments;  // after the program's name
  std::vector<int> ignoredSignals;     // ignored when the program starts, as nohup does
};

// One program on a terminal of its own, from start to exit. The destructor
// kills it if it is still running.
class TerminalSession {
 public:
  explicit TerminalSession(const std::string& program, const TerminalOptions& options = {});
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // False when the program could not be started.
  bool started() const { return child_ > 0; }
  // Types `keys` as a person would.
  bool type(std::string_view keys) const;
  // Reads what the terminal shows until `text` has appeared, at `from` of
  // screen() or later, or `seconds` pass.
  bool waitFor(std::string_view text, int seconds = 10, std::size_t from = 0);
  // Everything the terminal has shown so far.
  const std::string& screen() const { return screen_; }
  // The exit code (as exitCodeOf() gives it), or -1 when the program has not
  // exited within `milliseconds`.
  int exitCodeWithin(int milliseconds);
  void sendSignal(int signal) const;
  // The terminal's settings as they are now.
  termios settings() const;
  // Bytes typed that nobody has read yet, whole line or not.
  int unreadInput() const;

 private:
  int terminal_ = -1;
  // The program's side of the terminal, held open here too so that what it
  // left unread can be counted after it has gone.
  int programSide_ = -1;
  pid_t child_ = -1;
  int exitCode_ = -1;
  std::string screen_;
};

// `text` as a terminal shows it, each line end as a carriage return and a line feed.
inline std::string onTerminal(std::string_view text) {
  std::string shown;
  for (char c : text) {
    shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  return shown;
}

// Runs `program` on a new terminal and types `input`; then expects it to show
// `shown` (the end of its output and the pause prompt) and keep waiting until
// one more key (no Enter) is typed, after which it must exit with status 0.
// On failure says what went wrong and what the terminal showed.
testing::AssertionResult waitsForOneKey(const std::string& program, const std::string& input,
                                        std::string_view shown,
                                        const TerminalOptions& options = {});

// Runs `program` on a new terminal and, with nothing typed, expects it to show
// `shown` (a prompt that must come before the program waits for input).
testing::AssertionResult showsBeforeAnyInput(const std::string& program, std::string_view shown,
                                             const TerminalOptions& options = {});

#endif  // TESTS_SUPPORT_TERMINAL_SESSION_H_
