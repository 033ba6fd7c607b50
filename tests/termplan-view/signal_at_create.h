// termplan-view traced, and signalled at the very moment it has made a named
// file, where no clock could place a signal.
#ifndef TESTS_TERMPLAN_VIEW_SIGNAL_AT_CREATE_H_
#define TESTS_TERMPLAN_VIEW_SIGNAL_AT_CREATE_H_

#include <string>
#include <vector>

namespace termplan::view {

// Whether this machine's tests can trace a program's system calls (x86-64 Linux).
bool systemCallsCanBeTraced();

// Runs termplan-view with `arguments` in `directory`, TMPDIR set to
// `temporaryFolder`, standard output and error to /dev/null. Right after the
// `nth` system call that makes a file by name (open with O_CREAT and O_EXCL,
// as mkstemp and libxlsxwriter's temporary files do) returns, sends it
// `signal`, then lets it run to its end. Returns its exit code, as
// exitCodeOf() gives it, or -1 when it made fewer such files.
int exitWhenSignalledAtNamedCreate(const std::vector<std::string>& arguments,
                                   const std::string& directory, const std::string& temporaryFolder,
                                   int nth, int signal);

}  // namespace termplan::view

#endif  // TESTS_TERMPLAN_VIEW_SIGNAL_AT_CREATE_H_
