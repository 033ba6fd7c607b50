// Which signals a save holds back: those that would end the run, but not
// those a fault raises, nor ABRT, nor those that end nothing by default.
#include "console_io/ending_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>

namespace {

TEST(EndingSignals, AreThoseThatEndARunButNotAbortNorTheFaults) {
  const struct {
    int signal;
    bool ending;
  } cases[] = {
      {SIGHUP, true},
      {SIGINT, true},
      {SIGQUIT, true},
      {SIGTERM, true},
      {SIGPIPE, true},
      {SIGALRM, true},
      {SIGUSR1, true},
      {SIGUSR2, true},
      {SIGXCPU, true},
      {SIGXFSZ, true},
      {SIGVTALRM, true},
      {SIGPROF, true},
      {SIGPOLL, true},
      {SIGPWR, true},
      {SIGSTKFLT, true},
      {SIGRTMIN, true},
      {SIGRTMIN + 1, true},
      {SIGRTMAX, true},
      // A fault held back would leave the program running on at it; an abort
      // ends it where a check failed.
      {SIGSEGV, false},
      {SIGBUS, false},
      {SIGFPE, false},
      {SIGILL, false},
      {SIGTRAP, false},
      {SIGSYS, false},
      {SIGABRT, false},
      // Their default action ends nothing.
      {SIGCHLD, false},
      {SIGWINCH, false},
      {SIGURG, false},
      {SIGCONT, false},
      {SIGTSTP, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(strsignal(c.signal));
    EXPECT_EQ(sigismember(&console_io::endingSignals(), c.signal), c.ending ? 1 : 0);
  }
}

}  // namespace
