// The signals that end a run, and holding them back while a save must not be
// cut in two.
#ifndef CONSOLE_IO_ENDING_SIGNALS_H_
#define CONSOLE_IO_ENDING_SIGNALS_H_

#ifndef _WIN32
#include <signal.h>
#endif

namespace console_io {

#ifndef _WIN32

// Every signal whose default action ends the run and that a program can hold
// back: HUP, INT, QUIT, TERM, PIPE, ALRM, USR1, USR2, XCPU, XFSZ, VTALRM,
// PROF, POLL, PWR, STKFLT where the system has it, and the realtime signals.
// Not those a fault raises in the program itself (SEGV, BUS, FPE, ILL, TRAP,
// SYS), which held back would leave it running on at the fault, nor ABRT,
// which a failed check raises to end it there.
const sigset_t& endingSignals();
#else
// What the console control handler does with a console event (CTRL_C_EVENT,
// CTRL_BREAK_EVENT and the rest of wincon.h's) as the system runs it, on a
// thread of its own: true when the event is held back for the holders, false
// when the run is to end now, as by default. A close, logoff or shutdown
// event returns only once nobody holds. A call of its own, so that an event
// can be given where no console is there to send one.
bool handleConsoleEvent(unsigned long event);
#endif

// For as long as it lives, the ending signals wait; one that arrived meanwhile
// takes effect when the last holder goes, and so ends the run there. Holders
// may nest. On Windows the ending signals are the console's Ctrl-C,
// Ctrl-Break and the closing of its window (and the user's logging off or the
// system's shutting down), which a console control handler holds back.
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
#ifndef _WIN32
  sigset_t before_;
#endif
};

}  // namespace console_io

#endif  // CONSOLE_IO_ENDING_SIGNALS_H_
