#include "save_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "descriptor_buffer.h"

namespace {

SaveResult saved() {
  return SaveResult{true, ""};
}

SaveResult failed(const char* reason) {
  return SaveResult{false, reason};
}

SaveResult failedWith(int error) {
  return failed(std::strerror(error));
}

// Runs `write` into `descriptor` and flushes; 0, or the errno of the first failure.
int writeThrough(int descriptor, void (*write)(std::ostream&)) {
  DescriptorBuffer buffer(descriptor);
  std::ostream stream(&buffer);
  write(stream);
  stream.flush();
  if (buffer.error() != 0) {
    return buffer.error();
  }
  return stream ? 0 : EIO;
}

SaveResult writeInPlace(const std::string& path, void (*write)(std::ostream&)) {
  int descriptor = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (descriptor < 0) {
    return failedWith(errno);
  }
  int error = writeThrough(descriptor, write);
  if (close(descriptor) != 0 && error == 0) {
    error = errno;
  }
  return error == 0 ? saved() : failedWith(error);
}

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

// Holds back the signals that end a run from a terminal for as long as it
// lives, so that a temporary file is always renamed or removed before one of
// them takes effect.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
      sigaddset(&ending, signal);
    }
    sigprocmask(SIG_BLOCK, &ending, &before_);
  }
  ~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// A file made beside the target, removed again unless renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& directory)
      : path_(directory + ".termplan-XXXXXX"),
        descriptor_(mkstemp(path_.data())),
        created_(descriptor_ >= 0) {}
  ~TemporaryFile() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
    if (created_ && !renamed_) {
      unlink(path_.c_str());
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool created() const { return created_; }
  int descriptor() const { return descriptor_; }
  // 0, or the errno of the failure.
  int close() {
    int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) == 0 ? 0 : errno;
  }
  int renameOver(const std::string& target) {
    if (rename(path_.c_str(), target.c_str()) != 0) {
      return errno;
    }
    renamed_ = true;
    return 0;
  }

 private:
  std::string path_;
  int descriptor_;  // -1 once closed
  bool created_;
  bool renamed_ = false;
};

// Whether a file made in the target's place can stand for the old one: that
// needs a folder that takes new files, and the old file's owner and group.
enum class Replacement { kReplaced, kFailed, kNotPossible };

Replacement replace(const std::string& target, mode_t mode, const struct stat* old,
                    void (*write)(std::ostream&), int& error) {
  EndingSignalsHeld held;
  TemporaryFile temporary(directoryOf(target));
  if (!temporary.created()) {
    error = errno;
    return old != nullptr && (error == EACCES || error == EPERM) ? Replacement::kNotPossible
                                                                 : Replacement::kFailed;
  }
  struct stat made;
  if (old != nullptr && fstat(temporary.descriptor(), &made) == 0 &&
      (made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
      fchown(temporary.descriptor(), old->st_uid, old->st_gid) != 0) {
    return Replacement::kNotPossible;
  }
  // mkstemp makes the file private to its owner.
  error = fchmod(temporary.descriptor(), mode) == 0 ? 0 : errno;
  if (error == 0) {
    error = writeThrough(temporary.descriptor(), write);
  }
  if (error == 0 && fsync(temporary.descriptor()) != 0) {
    error = errno;
  }
  if (error == 0) {
    error = temporary.close();
  }
  if (error == 0) {
    error = temporary.renameOver(target);
  }
  return error == 0 ? Replacement::kReplaced : Replacement::kFailed;
}

// Writes `target` whole beside it and renames it over, so that a failure
// leaves the old file as it was. `old` is the file there now, or null.
SaveResult replaceRegularFile(std::string target, mode_t mode, const struct stat* old,
                              void (*write)(std::ostream&)) {
  if (!followLinks(target)) {
    return failedWith(errno);
  }
  int error = 0;
  switch (replace(target, mode, old, write, error)) {
    case Replacement::kReplaced:
      return saved();
    case Replacement::kFailed:
      return failedWith(error);
    case Replacement::kNotPossible:
      break;
  }
  // As an editor would: the user may write the file, but not put another in its place.
  return writeInPlace(target, write);
}

// What a plain create gives a new file.
mode_t newFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

SaveResult saveFile(const std::string& path, const FileIdentity& catalogue,
                    void (*write)(std::ostream&)) {
  // The system would cut the path at a NUL byte and write somewhere else.
  if (path.find('\0') != std::string::npos) {
    return failed("the path holds a NUL byte");
  }
  struct stat named;
  if (stat(path.c_str(), &named) != 0) {
    return errno == ENOENT ? replaceRegularFile(path, newFileMode(), nullptr, write)
                           : failedWith(errno);
  }
  FileIdentity identity = identityOf(named);
  if (identity.sameAs(catalogue)) {
    return failed("it is the catalogue being read");
  }
  for (int console : {STDOUT_FILENO, STDERR_FILENO}) {
    if (identity.sameAs(identityOfDescriptor(console))) {
      int error = writeThrough(console, write);
      return error == 0 ? saved() : failedWith(error);
    }
  }
  if (!S_ISREG(named.st_mode)) {
    return writeInPlace(path, write);
  }
  // Renaming over a file takes only its folder's permission; the file's own
  // must allow writing it too.
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    return failedWith(errno);
  }
  // The file's other names must go on showing what it holds.
  if (named.st_nlink > 1) {
    return writeInPlace(path, write);
  }
  return replaceRegularFile(path, named.st_mode & 0777, &named, write);
}
