/*
 * Forks termplan-view and follows it by process id, so that a test can watch its output grow,
 * signal it partway and collect its exit code. The system hands over a child's end only once, so
 * whichever of ended, interrupt and exitCode sees it first keeps the code in exitCode_, where -1
 * means not collected yet.
 */
#include "tests/termplan-view/background_view.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/support/run_program.h"

namespace termplan::view {

void becomeView(const std::vector<std::string>& arguments, const std::string& directory,
                const std::string& temporaryFolder, const std::string& outputPath, bool traced) {
  std::vector<std::string> command = {VIEW_PATH};
  command.insert(command.end(), arguments.begin(), arguments.end());
  rlimit noCore = {0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  // Opened before chdir, so a relative outputPath is resolved against the caller's directory, not
  // `directory`.
  int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int null = open("/dev/null", O_WRONLY);
  if (out < 0 || null < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0 ||
      chdir(directory.c_str()) != 0 ||
      (traced && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)) {
    _exit(127);
  }
  setenv("TMPDIR", temporaryFolder.c_str(), 1);
  // Ignored signals and the signal mask both survive execv; without these resets the program could
  // start deaf to the signals a test sends.
  for (int ending : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    signal(ending, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (std::string& word : command) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied from
  // the parent.
  _exit(127);
}

BackgroundView::BackgroundView(const std::vector<std::string>& arguments,
                               const std::string& directory, const std::string& temporaryFolder,
                               const std::string& outputPath) {
  child_ = fork();
  if (child_ == 0) {
    becomeView(arguments, directory, temporaryFolder, outputPath);
  }
}

BackgroundView::~BackgroundView() {
  if (child_ > 0 && !ended()) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
}

bool BackgroundView::ended() {
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs, leaving exitCode_ at -1.
  if (exitCode_ == -1 && waitpid(child_, &status, WNOHANG) == child_) {
    exitCode_ = exitCodeOf(status);
  }
  return exitCode_ != -1;
}

long long BackgroundView::bytesWritten() const {
  std::ifstream io("/proc/" + std::to_string(child_) + "/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "wchar:") {
      return value;
    }
  }
  return 0;
}

long long BackgroundView::runUntilWritten(long long bytes) {
  long long seen = 0;
  while (!ended() && seen < bytes) {
    // A failed read of the count gives 0, so the highest value seen is kept.
    seen = std::max(seen, bytesWritten());
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return seen;
}

bool BackgroundView::interrupt(int signal) {
  if (ended()) {
    return false;
  }
  kill(child_, SIGSTOP);
  int status = 0;
  waitpid(child_, &status, WUNTRACED);
  // The child may end before SIGSTOP takes hold; this wait has then collected its end, so the code
  // must be stored here.
  if (!WIFSTOPPED(status)) {
    exitCode_ = exitCodeOf(status);
    return false;
  }
  // Sent while the child is stopped, a catchable signal stays pending until SIGCONT resumes it.
  kill(child_, signal);
  kill(child_, SIGCONT);
  return true;
}

int BackgroundView::exitCode() {
  int status = 0;
  if (exitCode_ == -1 && waitpid(child_, &status, 0) == child_) {
    exitCode_ = exitCodeOf(status);
  }
  return exitCode_;
}

}  // namespace termplan::view
