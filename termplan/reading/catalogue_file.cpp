#include "termplan/reading/catalogue_file.h"

#include <sys/stat.h>

#include <cerrno>

int openCatalogueFile(std::ifstream& file, const std::string& path) {
  if (path.find('\0') != std::string::npos) {
    return EINVAL;
  }
  errno = 0;
  file.open(path);
  if (!file.is_open()) {
    int error = errno != 0 ? errno : ENOENT;
    file.clear();
    return error;
  }
  struct stat status {};
  if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    file.close();
    return EISDIR;
  }
  return 0;
}
