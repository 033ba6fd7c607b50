/*
 * Makes a temporary file that can be opened by path though, where the system allows, it has no
 * name in its folder. scratchFolders lists the candidates, and the ScratchFile constructor stops
 * at the first that takes a file. An unlinked file lives only as long as something holds it open,
 * here descriptor_, and path_ leads through that descriptor's number, so the ScratchFile must
 * outlive the use of its path.
 */
#include "termplan-view/scratch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "console_io/status.h"

namespace termplan::view {

namespace {

std::string descriptorPath(int descriptor) {
  return "/proc/self/fd/" + std::to_string(descriptor);
}

// Whether `path` opens the file `descriptor` holds, as /proc/self/fd/N does
// a file with no name wherever /proc is mounted.
bool opensTheSameFile(const std::string& path, int descriptor) {
  struct stat byPath {};
  struct stat held {};
  return stat(path.c_str(), &byPath) == 0 && fstat(descriptor, &held) == 0 &&
         byPath.st_dev == held.st_dev && byPath.st_ino == held.st_ino;
}

// The folder a file named `path` is in.
std::string folderOf(const std::string& path) {
  // "out.xlsx" gives ".", "/out.xlsx" gives "/" and "a/b/out.xlsx" gives "a/b".
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::vector<std::string> scratchFolders(const std::string& output) {
  std::vector<std::string> folders;
  struct stat named {};
  // An output that does not exist yet (ENOENT) still counts; other stat failures pass its folder
  // over.
  if (!output.empty() &&
      (stat(output.c_str(), &named) == 0 ? S_ISREG(named.st_mode) : errno == ENOENT)) {
    folders.push_back(folderOf(output));
  }
  const char* temporary = std::getenv("TMPDIR");
  if (temporary != nullptr && *temporary != '\0') {
    folders.emplace_back(temporary);
  }
  folders.emplace_back("/tmp");
  return folders;
}

ScratchFile::ScratchFile(const std::vector<std::string>& folders, Making making) {
  for (const std::string& folder : folders) {
    // Both ways are tried in one folder before the next, so a better folder without O_TMPFILE
    // still wins.
    if ((making == Making::kNamelessWherePossible && makeNameless(folder)) || makeNamed(folder)) {
      folder_ = folder;
      return;
    }
  }
}

ScratchFile::~ScratchFile() {
  if (descriptor_ >= 0) {
    close(descriptor_);
  }
  if (!name_.empty()) {
    unlink(name_.c_str());
  }
  // An ending signal that came meanwhile ends the run here, with nothing left.
  held_.reset();
}

bool ScratchFile::makeNameless(const std::string& folder) {
  int made = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (made < 0) {
    return false;  // makeNamed tells why, where the folder takes no file at all
  }
  std::string path = descriptorPath(made);
  if (!opensTheSameFile(path, made)) {
    close(made);  // without /proc nothing could open it again
    return false;
  }
  descriptor_ = made;
  path_ = std::move(path);
  return true;
}

bool ScratchFile::makeNamed(const std::string& folder) {
  // Held before mkostemp, so that no ending signal falls between the file's making and its unlink.
  held_.emplace();
  std::string name = folder + "/.termplan-view-XXXXXX";
  int made = mkostemp(name.data(), O_CLOEXEC);
  if (made < 0) {
    keep(console_io::lastSystemError());
    held_.reset();
    return false;
  }
  descriptor_ = made;
  std::string path = descriptorPath(made);
  // The name goes only once the descriptor's path is proven to open the same file; if either step
  // fails, the name is kept for path_ and for the destructor to unlink.
  if (opensTheSameFile(path, made) && unlink(name.c_str()) == 0) {
    path_ = std::move(path);
    held_.reset();
    return true;
  }
  name_ = name;
  path_ = std::move(name);
  return true;
}

void ScratchFile::keep(std::error_code error) {
  console_io::keepFirst(error_, error);
}

bool ScratchFile::copyTo(console_io::OutputBuffer& out) const {
  char block[1 << 16];
  for (off_t at = 0;;) {
    // pread takes its own offset and leaves the descriptor's alone, so each call starts at byte 0.
    // With full reads, 100000 bytes come as 65536, then 34464, then 0, which ends the loop.
    ssize_t got = pread(descriptor_, block, sizeof block, at);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return got == 0;
    }
    out.put(std::string_view(block, static_cast<std::size_t>(got)));
    at += got;
  }
}

}  // namespace termplan::view

namespace termplan::view {

ScratchFileNames::ScratchFileNames(ScratchFile& file)
    : path_(file.path()), folder_(file.folder()) {}

ScratchFileNames::~ScratchFileNames() = default;

}  // namespace termplan::view
