#include "termplan/reading/catalogue_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "termplan/reading/catalogue.h"

namespace termplan {

namespace {

console_io::Status cannotOpen(const std::string& path, int error) {
  return console_io::Status("cannot open " + path, console_io::errnoCode(error));
}

}  // namespace

console_io::Status openCatalogueFile(std::ifstream& file, const std::string& path) {
  if (path.find('\0') != std::string::npos) {
    return cannotOpen(path, EINVAL);
  }
  errno = 0;
  file.open(path);
  if (!file.is_open()) {
    int error = errno != 0 ? errno : ENOENT;
    file.clear();
    return cannotOpen(path, error);
  }
  struct stat status {};
  if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    file.close();
    return cannotOpen(path, EISDIR);
  }
  return {};
}

console_io::Status loadCatalogueFile(std::ifstream& file, const std::string& path,
                                     Catalogue& catalogue, bool* countMatches) {
  console_io::Status read = loadCatalogue(file, catalogue, countMatches);
  return read.ok() ? read : read.within("cannot read " + path);
}

}  // namespace termplan
