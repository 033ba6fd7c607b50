#include "console_io/ending_signals.h"

#include <initializer_list>

namespace console_io {

namespace {

sigset_t makeEndingSignals() {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU,
                     SIGXFSZ, SIGVTALRM, SIGPROF}) {
    sigaddset(&ending, signal);
  }
#ifdef SIGPOLL
  sigaddset(&ending, SIGPOLL);
#elif defined(SIGIO)
  sigaddset(&ending, SIGIO);
#endif
#ifdef SIGPWR
  sigaddset(&ending, SIGPWR);
#endif
#ifdef SIGSTKFLT
  sigaddset(&ending, SIGSTKFLT);
#endif
#ifdef SIGRTMIN
  // The C library takes the first few for itself, and SIGRTMIN is past them.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    sigaddset(&ending, signal);
  }
#endif
  return ending;
}

}  // namespace

const sigset_t& endingSignals() {
  static const sigset_t kEnding = makeEndingSignals();
  return kEnding;
}

EndingSignalsHeld::EndingSignalsHeld() {
  sigprocmask(SIG_BLOCK, &endingSignals(), &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
  sigprocmask(SIG_SETMASK, &before_, nullptr);
}

bool EndingSignalsHeld::endingSignalWaits() {
  sigset_t waiting;
  if (sigpending(&waiting) != 0) {
    return false;
  }
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction action {};
    // A blocked signal stays pending even where its action is to ignore it.
    if (sigismember(&endingSignals(), signal) == 1 && sigismember(&waiting, signal) == 1 &&
        sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) {
      return true;
    }
  }
  return false;
}

}  // namespace console_io
