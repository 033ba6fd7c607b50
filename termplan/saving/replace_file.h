// Saving a file by writing a new one beside it and renaming it over the old,
// which so stands whole until the new one does.
#ifndef TERMPLAN_SAVING_REPLACE_FILE_H_
#define TERMPLAN_SAVING_REPLACE_FILE_H_

#include <sys/stat.h>

#include <string>
#include <system_error>

#include "termplan/saving/stream_writer.h"

namespace termplan {

// What became of a replacement.
enum class Replacement {
  kReplaced,
  kFailed,       // the error says why; the old file stands as it was
  kNotPossible,  // no file made here can stand in for the old one: it is to be written in place
};

// The file a replacement stands in for.
struct OldFile {
  struct stat status;
  int descriptor;  // open, for its extended attributes
};

// Writes `path` by `write` to a temporary file in the same folder, flushed to
// the disk and renamed over the target, symbolic links followed first so that
// a link stays and its target is replaced. The folder is flushed then too, so
// that the new name survives a crash; one that cannot be flushed leaves the
// file renamed all the same, since the old one is gone by then.
// The new file gets exactly what the `old` one has, or is not put in its
// place: its permission bits (not its set-user-ID and set-group-ID bits),
// owner, group and extended attributes (its access control list among them,
// not its file capabilities). With no old file, it gets what a plain create
// gives: 0666 less the umask, or what the folder's default access control
// list says. A failure, or a signal that ends the run arriving before the
// rename, leaves no temporary file. Called with the ending signals held.
Replacement replaceFile(const std::string& path, const OldFile* old, const StreamWriter& write,
                        std::error_code& error);

}  // namespace termplan

#endif  // TERMPLAN_SAVING_REPLACE_FILE_H_
