// Writing a regular file where it stands, as an editor would, for a file no
// other file can stand in for: the old bytes are kept to put back.
#ifndef TERMPLAN_SAVING_OVERWRITE_FILE_H_
#define TERMPLAN_SAVING_OVERWRITE_FILE_H_

#include <string>
#include <system_error>

#include "termplan/saving/stream_writer.h"

// Writes the regular file at `path` by `write`, keeping its inode and so its
// other names, its owner, permissions and attributes: room for the new bytes
// is reserved first and the old ones are kept to put back (the one copy of
// anything held), so that a failure, or an ending signal before the new bytes
// are whole, leaves the old bytes as they were. A file the user may write but
// not read has no old bytes to put back.
std::error_code overwriteFile(const std::string& path, const StreamWriter& write);

#endif  // TERMPLAN_SAVING_OVERWRITE_FILE_H_
