#include "console_io/ending_signals.h"

namespace console_io {

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : kEndingSignals) {
    sigaddset(&ending, signal);
  }
  sigprocmask(SIG_BLOCK, &ending, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
  sigprocmask(SIG_SETMASK, &before_, nullptr);
}

bool EndingSignalsHeld::endingSignalWaits() {
  sigset_t waiting;
  if (sigpending(&waiting) != 0) {
    return false;
  }
  for (int signal : kEndingSignals) {
    struct sigaction action {};
    // A blocked signal stays pending even where its action is to ignore it.
    if (sigismember(&waiting, signal) == 1 && sigaction(signal, nullptr, &action) == 0 &&
        action.sa_handler != SIG_IGN) {
      return true;
    }
  }
  return false;
}

}  // namespace console_io
