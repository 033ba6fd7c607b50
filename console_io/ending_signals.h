// The signals that end a run from a terminal (INT, TERM, HUP and QUIT), and
// holding them back while a save must not be cut in two.
#ifndef CONSOLE_IO_ENDING_SIGNALS_H_
#define CONSOLE_IO_ENDING_SIGNALS_H_

#include <signal.h>

namespace console_io {

inline constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// For as long as it lives, the ending signals wait; one that arrived meanwhile
// takes effect when the last holder goes, and so ends the run there. Holders
// may nest.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  // True when an ending signal is waiting that will end the run once it is
  // let through: one the program was started to ignore does not count.
  static bool endingSignalWaits();

 private:
  sigset_t before_;
};

}  // namespace console_io

#endif  // CONSOLE_IO_ENDING_SIGNALS_H_
