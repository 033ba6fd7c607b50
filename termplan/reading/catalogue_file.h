// Opening a catalogue file for reading, telling why one cannot be read.
#ifndef TERMPLAN_READING_CATALOGUE_FILE_H_
#define TERMPLAN_READING_CATALOGUE_FILE_H_

#include <fstream>
#include <string>

#include "console_io/status.h"

// Opens `path` into `file`. Returns ok, or "cannot open <path>" with the
// reason: the open's own, EISDIR for a directory (which opens, then fails its
// first read) and EINVAL for a path holding a NUL byte, at which the system
// would cut it. A file that opens and then fails its first read stays open,
// failed, for the load to tell.
console_io::Status openCatalogueFile(std::ifstream& file, const std::string& path);

#endif  // TERMPLAN_READING_CATALOGUE_FILE_H_
