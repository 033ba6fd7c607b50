#include "termplan/saving/save_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <sstream>
#include <utility>

#include "console_io/write_all.h"
#include "termplan/saving/descriptor_buffer.h"
#include "termplan/saving/ending_signals.h"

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
int writeThrough(int descriptor, const StreamWriter& write) {
  DescriptorBuffer buffer(descriptor);
  std::ostream stream(&buffer);
  write(stream);
  stream.flush();
  if (buffer.error() != 0) {
    return buffer.error();
  }
  return stream ? 0 : EIO;
}

// A descriptor closed when it goes, unless closed before.
struct OpenFile {
  explicit OpenFile(int opened) : descriptor(opened) {}
  ~OpenFile() { close(); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  // 0, or the errno of the failure.
  int close() {
    int closing = descriptor;
    descriptor = -1;
    return closing < 0 || ::close(closing) == 0 ? 0 : errno;
  }
  int descriptor;  // -1 once closed
};

// For what is no regular file (a FIFO, a device, a terminal): there are no old bytes to keep.
SaveResult writeInPlace(const std::string& path, const StreamWriter& write) {
  OpenFile file(open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (file.descriptor < 0) {
    return failedWith(errno);
  }
  int error = writeThrough(file.descriptor, write);
  int closed = file.close();
  return error == 0 && closed == 0 ? saved() : failedWith(error != 0 ? error : closed);
}

// The whole of what `write` writes. A string stream fails only for want of
// memory, and then holds the bytes only in part, which must never be saved.
std::string rendered(const StreamWriter& write) {
  std::ostringstream bytes;
  write(bytes);
  if (!bytes) {
    throw std::bad_alloc();
  }
  return bytes.str();
}

// Writes `bytes` over `descriptor` from its start and cuts it there; 0 or errno.
int writeFromStart(int descriptor, const std::string& bytes) {
  if (lseek(descriptor, 0, SEEK_SET) != 0) {
    return errno;
  }
  int error = console_io::writeAll(descriptor, bytes.data(), bytes.size());
  if (error == 0 && ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0) {
    error = errno;
  }
  return error == 0 && fsync(descriptor) != 0 ? errno : error;
}

// Reads `descriptor` whole from its start; 0 or errno.
int readWhole(int descriptor, std::string& bytes) {
  char block[1 << 14];
  for (;;) {
    ssize_t got = read(descriptor, block, sizeof block);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return got < 0 ? errno : 0;
    }
    bytes.append(block, static_cast<std::size_t>(got));
  }
}

// 0 when the disk holds `size` bytes of `descriptor` and the file-size limit
// allows them, before one byte is written; otherwise the errno a write would meet.
int reserve(int descriptor, std::size_t size) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      size > limit.rlim_cur) {
    return EFBIG;
  }
  if (size == 0 || fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) {
    return 0;
  }
  // Where the file system cannot reserve room, the old bytes, when the file
  // can be read, are put back instead.
  return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

// Writes a regular file where it stands, keeping its inode and so its other
// names: room for the new bytes is reserved first, the old bytes are kept to
// put back, and a failure, or an ending signal before the new bytes are whole,
// leaves the old file as it was.
SaveResult overwriteRegularFile(const std::string& path, const StreamWriter& write) {
  EndingSignalsHeld held;
  const std::string bytes = rendered(write);
  OpenFile file(open(path.c_str(), O_RDWR | O_CLOEXEC));
  const bool readable = file.descriptor >= 0;
  if (!readable) {
    file.descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  }
  if (file.descriptor < 0) {
    return failedWith(errno);
  }
  std::string old;
  int error = readable ? readWhole(file.descriptor, old) : 0;
  if (error == 0) {
    error = reserve(file.descriptor, bytes.size());
  }
  if (error == 0) {
    error = writeFromStart(file.descriptor, bytes);
    if (error == 0 && EndingSignalsHeld::endingSignalWaits()) {
      error = EINTR;
    }
    if (error != 0 && readable) {
      static_cast<void>(writeFromStart(file.descriptor, old));
    }
  }
  int closed = file.close();
  return error == 0 && closed == 0 ? saved() : failedWith(error != 0 ? error : closed);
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

  // Closes the file and renames it over `target`; 0, or the errno of the failure.
  int renameOver(const std::string& target) {
    int error = path_.empty() ? giveName() : 0;
    int closed = file_.close();
    error = error != 0 ? error : closed;
    if (error == 0 && rename(path_.c_str(), target.c_str()) != 0) {
      error = errno;
    }
    renamed_ = error == 0;
    return error;
  }

 private:
  // Links the nameless file into its folder under a name no other file has.
  int giveName() {
    const std::string self = "/proc/self/fd/" + std::to_string(file_.descriptor);
    for (unsigned attempt = 0;; ++attempt) {
      std::string name =
          directory_ + ".termplan-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
      if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        // Moved, not copied: once the file has a name, nothing may fail
        // before the destructor knows it.
        path_ = std::move(name);
        return 0;
      }
      if (errno != EEXIST || attempt == 100) {
        return errno;
      }
    }
  }

  std::string directory_;
  std::string path_;  // empty while the file has no name
  OpenFile file_;
  bool renamed_ = false;
};

// Whether a file made in the target's place can stand for the old one: that
// needs a folder that takes new files, and the old file's owner and group.
enum class Replacement { kReplaced, kFailed, kNotPossible };

Replacement replace(const std::string& target, mode_t mode, const struct stat* old,
                    const StreamWriter& write, int& error) {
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
  // A signal that ends the run cancels the save as long as the old file stands.
  if (error == 0 && EndingSignalsHeld::endingSignalWaits()) {
    error = EINTR;
  }
  if (error == 0) {
    error = temporary.renameOver(target);
  }
  return error == 0 ? Replacement::kReplaced : Replacement::kFailed;
}

// Writes `target` whole beside it and renames it over, so that a failure
// leaves the old file as it was. `old` is the file there now, or null.
SaveResult replaceRegularFile(std::string target, mode_t mode, const struct stat* old,
                              const StreamWriter& write) {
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
  return overwriteRegularFile(target, write);
}

// What a plain create gives a new file.
mode_t newFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

SaveResult saveFile(const std::string& path, const FileIdentity& catalogue,
                    const StreamWriter& write) {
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
    return overwriteRegularFile(path, write);
  }
  return replaceRegularFile(path, named.st_mode & 0777, &named, write);
}
