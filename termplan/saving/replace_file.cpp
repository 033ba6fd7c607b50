#include "termplan/saving/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "console_io/ending_signals.h"
#include "console_io/status.h"
#include "termplan/saving/descriptor_buffer.h"
#include "termplan/saving/open_file.h"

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
// the file system allows it the file has no name until then, so that not even
// a run killed outright leaves it behind.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& directory)
      : directory_(directory),
        file_(open(directory.empty() ? "." : directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                   S_IRUSR | S_IWUSR)) {
    if (file_.descriptor < 0) {
      path_ = directory + ".termplan-XXXXXX";
      file_.descriptor = mkstemp(path_.data());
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
    error = error ? error : closed;
    if (!error && rename(path_.c_str(), target.c_str()) != 0) {
      error = lastSystemError();
    }
    renamed_ = !error;
    return error;
  }

 private:
  // Links the nameless file into its folder under a name no other file has.
  std::error_code giveName() {
    const std::string self = "/proc/self/fd/" + std::to_string(file_.descriptor);
    for (unsigned attempt = 0;; ++attempt) {
      std::string name =
          directory_ + ".termplan-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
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

// What a plain create gives a new file.
mode_t newFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

Replacement replaceFile(const std::string& path, const struct stat* old, const StreamWriter& write,
                        std::error_code& error) {
  std::string target = path;
  if (!followLinks(target)) {
    error = lastSystemError();
    return Replacement::kFailed;
  }
  TemporaryFile temporary(directoryOf(target));
  if (!temporary.created()) {
    error = lastSystemError();
    bool refused =
        error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
    return old != nullptr && refused ? Replacement::kNotPossible : Replacement::kFailed;
  }
  struct stat made;
  if (old != nullptr && fstat(temporary.descriptor(), &made) == 0 &&
      (made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
      fchown(temporary.descriptor(), old->st_uid, old->st_gid) != 0) {
    return Replacement::kNotPossible;
  }
  // The temporary file is made private to its owner.
  const mode_t mode = old != nullptr ? old->st_mode & 0777 : newFileMode();
  error = fchmod(temporary.descriptor(), mode) == 0 ? std::error_code() : lastSystemError();
  if (!error) {
    error = writeThrough(temporary.descriptor(), write);
  }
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
  return error ? Replacement::kFailed : Replacement::kReplaced;
}
