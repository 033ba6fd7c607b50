#include "termplan/reading/catalogue_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "termplan/reading/catalogue.h"

#ifdef _WIN32
#include "console_io/wide_path.h"
#endif

namespace termplan {

namespace {

console_io::Status cannotOpen(const std::string& path, int error) {
  return console_io::Status("cannot open " + path, console_io::errnoCode(error));
}

#ifdef _WIN32

// Windows names files in UTF-16, and its C library would read the bytes in
// text mode, a Ctrl-Z ending them and "\r\n" turned into "\n": the catalogue
// is read as the bytes it holds, as on POSIX.
console_io::Status openBytes(std::ifstream& file, const std::string& path) {
  std::wstring wide;
  if (!console_io::toWidePath(path, wide)) {
    return cannotOpen(path, ENOENT);
  }
  // A folder does not open for reading there, and would be told as access denied.
  struct _stat64 status {};
  if (_wstat64(wide.c_str(), &status) == 0 && (status.st_mode & _S_IFDIR) != 0) {
    return cannotOpen(path, EISDIR);
  }
  errno = 0;
  file.open(wide.c_str(), std::ios_base::in | std::ios_base::binary);
  if (!file.is_open()) {
    int error = errno != 0 ? errno : ENOENT;
    file.clear();
    return cannotOpen(path, error);
  }
  return {};
}

#else

console_io::Status openBytes(std::ifstream& file, const std::string& path) {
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

#endif

}  // namespace

console_io::Status openCatalogueFile(std::ifstream& file, const std::string& path) {
  if (path.find('\0') != std::string::npos) {
    return cannotOpen(path, EINVAL);
  }
  return openBytes(file, path);
}

console_io::Status loadCatalogueFile(std::ifstream& file, const std::string& path,
                                     Catalogue& catalogue, bool* countMatches) {
  console_io::Status read = loadCatalogue(file, catalogue, countMatches);
  return read.ok() ? read : read.within("cannot read " + path);
}

}  // namespace termplan
