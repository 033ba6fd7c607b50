/*
 * Holds the view under ptrace and signals it at the exit of the nth successful exclusive create
 * through openat, before the program itself can run on. The parent steps from one system call stop
 * to the next until then, and afterwards stops only for signals. Elsewhere than on x86-64 Linux
 * nothing is run and the result is -1.
 */
#include "tests/termplan-view/signal_at_create.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/run_program.h"
#include "tests/termplan-view/background_view.h"

namespace termplan::view {

bool systemCallsCanBeTraced() {
#if defined(__x86_64__) && defined(__linux__)
  return true;
#else
  return false;
#endif
}

#if defined(__x86_64__) && defined(__linux__)

int exitWhenSignalledAtNamedCreate(const std::vector<std::string>& arguments,
                                   const std::string& directory, const std::string& temporaryFolder,
                                   int nth, int signal) {
  pid_t child = fork();
  if (child == 0) {
    becomeView(arguments, directory, temporaryFolder, "/dev/null", true);
  }
  int status = 0;
  waitpid(child, &status, 0);  // stopped at its exec
  // TRACESYSGOOD marks system call stops with 0x80, so they differ from a real SIGTRAP; EXITKILL
  // ends the child should the test die.
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int made = 0;
  bool entering = true;
  unsigned long long flags = 0;
  int deliver = 0;
  for (;;) {
    // Each system call's entry and exit while the moment is to come; then
    // only the signals, passed on as they come.
    ptrace(made < nth ? PTRACE_SYSCALL : PTRACE_CONT, child, nullptr, deliver);
    deliver = 0;
    if (waitpid(child, &status, 0) != child) {
      return -1;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      return made < nth ? -1 : exitCodeOf(status);
    }
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      // Kept for the next resume, as a traced program never gets a signal its tracer does not pass
      // on.
      deliver = WSTOPSIG(status);
      continue;
    }
    user_regs_struct registers{};
    ptrace(PTRACE_GETREGS, child, nullptr, &registers);
    if (registers.orig_rax == SYS_openat) {
      if (entering) {
        // Kept from entry until the exit tells the result: -17 (EEXIST), say, is not counted.
        flags = registers.rdx;
      } else if (static_cast<long long>(registers.rax) >= 0 &&
                 (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL) && ++made == nth) {
        // The child is still stopped, so this waits and comes back as a signal stop after the next
        // resume.
        kill(child, signal);
      }
    }
    // Entry and exit stops look alike, so this must turn at each one, whatever the call.
    entering = !entering;
  }
}

#else

int exitWhenSignalledAtNamedCreate(const std::vector<std::string>& /*arguments*/,
                                   const std::string& /*directory*/,
                                   const std::string& /*temporaryFolder*/, int /*nth*/,
                                   int /*signal*/) {
  return -1;
}

#endif

}  // namespace termplan::view
