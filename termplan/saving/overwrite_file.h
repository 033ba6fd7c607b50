// Writing a regular file where it stands, as an editor would, for a file no
// other file can stand in for: the old bytes are kept to put back.
#ifndef TERMPLAN_SAVING_OVERWRITE_FILE_H_
#define TERMPLAN_SAVING_OVERWRITE_FILE_H_

#include <system_error>

#include "termplan/saving/stream_writer.h"

namespace termplan {

// Writes the regular file open at `descriptor` by `write`, keeping its inode
// and so its other names, its owner, permissions and attributes: room for the
// new bytes is reserved first and the old ones, when the file is `readable`
// through the descriptor, are kept to put back (the one copy of anything
// held), so that a failure, or a signal that ends the run arriving before the
// new bytes are whole, leaves the old bytes as they were. A file the user may
// write but not read has no old bytes to put back. Called with the ending
// signals held.
std::error_code overwriteFile(int descriptor, bool readable, const StreamWriter& write);

}  // namespace termplan

#endif  // TERMPLAN_SAVING_OVERWRITE_FILE_H_
