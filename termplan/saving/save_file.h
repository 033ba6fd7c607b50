// Writing a file so that a failed write never costs the user the file that was
// there before, nor the catalogue being read.
// Fails with a console_io::Status; memory, as std::bad_alloc.
#ifndef TERMPLAN_SAVING_SAVE_FILE_H_
#define TERMPLAN_SAVING_SAVE_FILE_H_

#include <string>
#include <system_error>

#include "console_io/status.h"
#include "termplan/saving/file_identity.h"
#include "termplan/saving/stream_writer.h"

namespace termplan {

// The reasons a save is refused that the system has no code for.
enum class SaveRefusal {
  kPathHoldsNul = 1,  // the system would cut the path there
  kIsTheCatalogue,    // it would cost the user the catalogue being read
};
std::error_code make_error_code(SaveRefusal refusal);

// Writes `path` by `write`, in the way what the path names now allows:
// - A regular file, or nothing yet: written to a temporary file in the same
//   directory, flushed to the disk and renamed over the target, symbolic
//   links followed first so that a link stays and its target is replaced;
//   the folder is flushed then, so that a save told as done survives a
//   crash. The old file's permission bits, owner, group and extended
//   attributes (its access control list among them) are kept exactly; its
//   set-user-ID and set-group-ID bits and file capabilities are not, as
//   writing it would clear them. A new file gets what a plain create gives
//   it: 0666 less the umask, or what the folder's default access control
//   list says. A file the user may not write is refused.
//   Where no file can stand in for the old one (it has other names, the
//   folder takes no new file, its owner or one of its attributes cannot be
//   given to a new file), it is written in place, as an editor would, with
//   room for the new bytes reserved first and the old ones kept to put back:
//   no save gives a file more access than it had.
//   Either way, a failure of any kind, or a signal that ends the run
//   (console_io::endingSignals) arriving before the new file is whole,
//   leaves the old file byte for byte as it was and no temporary file
//   behind; the signal then ends the run when the last EndingSignalsHeld
//   goes (the save holds one while it runs). Except where that cannot be: a
//   file written in place that the user may write but not read has no old
//   bytes to put back, and what cannot be held back (SIGKILL, a crash, a
//   power loss) can cut a file written in place short, its old bytes lost.
//   An existing file is locked (flock, exclusive) before the way is chosen,
//   so that a second save of it, from this run or another, waits until the
//   first is done; a signal that ends the run cancels the wait. Nothing
//   there yet has nothing to lock: two saves making one file each rename a
//   whole file into place, and the last one stands.
// - The program's own standard output or error: written through that
//   descriptor, after what was written there before, and never renamed over.
// - Anything else (a FIFO, a device, a terminal): opened and written in place.
// On Windows (save_file_windows.cpp) the same ways are chosen by the same
// rule: a file's identity is its volume's serial number and its index there;
// a replacement is written beside with the old file's attributes (hidden,
// system), flushed and put in place by ReplaceFileW, which keeps its access
// control list (MoveFileExW for a new file), and falls back to writing in
// place where the folder takes no new file; a read-only file is refused; a
// device (NUL, CON) is written in place, a console in UTF-16; the lock is
// LockFileEx's, on a byte past the file's end; the ending events are the
// console's (console_io/ending_signals.h).
// Owners, set-ID bits, extended attributes and a file-size limit have no
// counterpart there, and a path that is no UTF-8 names no file (EILSEQ).
// "cannot write <path>" with `reason`, as saveFile tells a failure.
console_io::Status cannotWrite(const std::string& path, std::error_code reason);

// Refused when the path names `catalogue`, a regular file, or holds a NUL
// byte. Returns ok, or the reason with "cannot write <path>" as its context.
console_io::Status saveFile(const std::string& path, const FileIdentity& catalogue,
                            const StreamWriter& write);

}  // namespace termplan

namespace std {
template <>
struct is_error_code_enum<termplan::SaveRefusal> : true_type {};
}  // namespace std

#endif  // TERMPLAN_SAVING_SAVE_FILE_H_
