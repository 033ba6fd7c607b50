#include "termplan/saving/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console_io/ending_signals.h"
#include "console_io/status.h"
#include "termplan/saving/extended_attributes.h"
#include "termplan/saving/open_file.h"
#include "termplan/saving/stream_writer.h"

namespace termplan {

namespace {

using console_io::errnoCode;
using console_io::lastSystemError;

// The directory part of `path` with its final '/'; empty for a name alone.
std::string directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows symbolic links from `path` to what they end at, which need not
// exist yet; false, with errno set, when they cannot be followed.
bool followLinks(std::string& path) {
  const int kMostLinks = 40;  // as the system allows when it resolves a path
  for (int followed = 0; followed < kMostLinks; ++followed) {
    char target[4096];
    ssize_t length = readlink(path.c_str(), target, sizeof target);
    if (length < 0) {
      // Not a link, or nothing there yet: this is where the file goes.
      return errno == EINVAL || errno == ENOENT;
    }
    if (static_cast<std::size_t>(length) == sizeof target) {
      errno = ENAMETOOLONG;
      return false;
    }
    std::string link(target, static_cast<std::size_t>(length));
    path = link[0] == '/' ? link : directoryOf(path).append(link);
  }
  errno = ELOOP;
  return false;
}

// A file made beside the target, gone again unless renamed into place. Where
// the file system allows it the file has no name until just before then, so
// that a run killed outright is all but sure to leave nothing behind. It is
// made with `mode`, as a plain create makes a file: less the umask, or as the
// folder's default access control list says.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& directory, mode_t mode)
      : directory_(directory),
        file_(open(directory.empty() ? "." : directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                   mode)) {
    if (file_.descriptor < 0) {
      file_.descriptor = makeNamed(mode);
    }
  }
  ~TemporaryFile() {
    file_.close();
    if (!path_.empty() && !renamed_) {
      unlink(path_.c_str());
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool created() const { return file_.descriptor >= 0; }
  int descriptor() const { return file_.descriptor; }

  // Closes the file and renames it over `target`.
  std::error_code renameOver(const std::string& target) {
    std::error_code error = path_.empty() ? giveName() : std::error_code();
    std::error_code closed = file_.close();
    console_io::keepFirst(error, closed);
    if (!error && rename(path_.c_str(), target.c_str()) != 0) {
      error = lastSystemError();
    }
    renamed_ = !error;
    return error;
  }

 private:
  // The name of the temporary file of this run at its `attempt`.
  std::string nameAt(unsigned attempt) const {
    return directory_ + ".termplan-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
  }

  // Where the file system makes no nameless file: a file under a name no
  // other file has; -1, with errno set, when none can be made.
  int makeNamed(mode_t mode) {
    for (unsigned attempt = 0;; ++attempt) {
      std::string name = nameAt(attempt);
      int made = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (made >= 0) {
        path_ = std::move(name);
        return made;
      }
      if (errno != EEXIST || attempt == 100) {
        return -1;
      }
    }
  }

  // Links the nameless file into its folder under a name no other file has.
  std::error_code giveName() {
    const std::string self = "/proc/self/fd/" + std::to_string(file_.descriptor);
    for (unsigned attempt = 0;; ++attempt) {
      std::string name = nameAt(attempt);
      if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        // Moved, not copied: once the file has a name, nothing may fail
        // before the destructor knows it.
        path_ = std::move(name);
        return {};
      }
      if (errno != EEXIST || attempt == 100) {
        return lastSystemError();
      }
    }
  }

  std::string directory_;
  std::string path_;  // empty while the file has no name
  OpenFile file_;
  bool renamed_ = false;
};

// Flushes the folder `directory` names to the disk, so that the name a rename
// gave in it survives a crash. The file stands renamed whatever comes of it.
void syncFolder(const std::string& directory) {
  OpenFile folder(
      open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.descriptor >= 0) {
    static_cast<void>(fsync(folder.descriptor));
  }
}

// What a plain create gives a new file where no default access control list
// says otherwise.
mode_t newFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Gives the new file open at `made` what the old file has that the user can
// give it: its owner and group, its extended attributes, its permission bits.
// False when any cannot be given.
bool standIn(int made, const OldFile& old) {
  struct stat status;
  if (fstat(made, &status) != 0) {
    return false;
  }
  if ((status.st_uid != old.status.st_uid || status.st_gid != old.status.st_gid) &&
      fchown(made, old.status.st_uid, old.status.st_gid) != 0) {
    return false;
  }
  // Before the permission bits: setting the access control list sets the
  // group's bits to its mask, which the old file's bits then show anyway.
  if (copyAttributes(old.descriptor, made)) {
    return false;
  }
  return fchmod(made, old.status.st_mode & 0777) == 0;
}

}  // namespace

Replacement replaceFile(const std::string& path, const OldFile* old, const StreamWriter& write,
                        std::error_code& error) {
  std::string target = path;
  if (!followLinks(target)) {
    error = lastSystemError();
    return Replacement::kFailed;
  }
  const std::string directory = directoryOf(target);
  // A file to stand in for the old one is private to its owner until it has
  // all the old one has; a new one gets what a plain create gives.
  TemporaryFile temporary(directory, old != nullptr ? S_IRUSR | S_IWUSR : 0666);
  if (!temporary.created()) {
    error = lastSystemError();
    bool refused =
        error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
    return old != nullptr && refused ? Replacement::kNotPossible : Replacement::kFailed;
  }
  if (old != nullptr) {
    if (!standIn(temporary.descriptor(), *old)) {
      return Replacement::kNotPossible;
    }
  } else if (!holdsDefaultAcl(directory.empty() ? "." : directory) &&
             fchmod(temporary.descriptor(), newFileMode()) != 0) {
    error = lastSystemError();
    return Replacement::kFailed;
  }
  error = writeThrough(temporary.descriptor(), write);
  if (!error && fsync(temporary.descriptor()) != 0) {
    error = lastSystemError();
  }
  // A signal that ends the run cancels the save as long as the old file stands.
  if (!error && console_io::EndingSignalsHeld::endingSignalWaits()) {
    error = errnoCode(EINTR);
  }
  if (!error) {
    error = temporary.renameOver(target);
  }
  if (error) {
    return Replacement::kFailed;
  }
  syncFolder(directory);
  return Replacement::kReplaced;
}

}  // namespace termplan
