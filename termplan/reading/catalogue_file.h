// Opening a catalogue file for reading, telling why one cannot be read.
#ifndef TERMPLAN_READING_CATALOGUE_FILE_H_
#define TERMPLAN_READING_CATALOGUE_FILE_H_

#include <fstream>
#include <string>

#include "console_io/status.h"
#include "termplan/tables/catalogue.h"

namespace termplan {

// Opens `path` into `file`. Returns ok, or "cannot open <path>" with the
// reason: the open's own, EISDIR for a directory (which opens, then fails its
// first read) and EINVAL for a path holding a NUL byte, at which the system
// would cut it. A file that opens and then fails its first read stays open,
// failed, for the load to tell.
console_io::Status openCatalogueFile(std::ifstream& file, const std::string& path);

// Loads the opened catalogue `file`, read from `path`, as loadCatalogue does;
// ok, or "cannot read <path> at line N" with the reason.
console_io::Status loadCatalogueFile(std::ifstream& file, const std::string& path,
                                     Catalogue& catalogue, bool* countMatches = nullptr);

}  // namespace termplan

#endif  // TERMPLAN_READING_CATALOGUE_FILE_H_
