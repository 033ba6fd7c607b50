// termplan-view run in the background, for a test to stop and signal at a
// moment of its choosing while the program works.
#ifndef TESTS_TERMPLAN_VIEW_BACKGROUND_VIEW_H_
#define TESTS_TERMPLAN_VIEW_BACKGROUND_VIEW_H_

#include <sys/types.h>

#include <string>
#include <vector>

namespace termplan::view {

// In a child just forked: becomes termplan-view with `arguments` in
// `directory`, TMPDIR set to `temporaryFolder`, standard output to the file
// `outputPath` and standard error to /dev/null, the ending signals at their
// defaults and no core file; traced by its parent when `traced`.
[[noreturn]] void becomeView(const std::vector<std::string>& arguments,
                             const std::string& directory, const std::string& temporaryFolder,
                             const std::string& outputPath, bool traced = false);

class BackgroundView {
 public:
  // Starts termplan-view as becomeView says.
  BackgroundView(const std::vector<std::string>& arguments, const std::string& directory,
                 const std::string& temporaryFolder, const std::string& outputPath);
  // Kills it if it is still running.
  ~BackgroundView();
  BackgroundView(const BackgroundView&) = delete;
  BackgroundView& operator=(const BackgroundView&) = delete;

  // Lets it run until it has written at least `bytes` bytes (the system's
  // count of what it handed to write) or has ended; returns the most it was
  // seen to have written. Its progress, not the clock, sets the moment.
  long long runUntilWritten(long long bytes);
  // Stops it where it is, sends it `signal` and lets it go on. False when it
  // had ended before it could be stopped.
  bool interrupt(int signal);
  // Waits for its end: its exit code, as exitCodeOf() gives it.
  int exitCode();

 private:
  bool ended();
  long long bytesWritten() const;

  pid_t child_ = -1;
  int exitCode_ = -1;  // once it has ended
};

}  // namespace termplan::view

#endif  // TESTS_TERMPLAN_VIEW_BACKGROUND_VIEW_H_
