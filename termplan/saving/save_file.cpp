#include "termplan/saving/save_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <ostream>
#include <streambuf>
#include <utility>

#include "console_io/ending_signals.h"
#include "console_io/write_all.h"
#include "termplan/saving/descriptor_buffer.h"

namespace {

using console_io::errnoCode;
using console_io::lastSystemError;

class RefusalCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "save"; }
  std::string message(int refusal) const override {
    switch (static_cast<SaveRefusal>(refusal)) {
      case SaveRefusal::kPathHoldsNul:
        return "the path holds a NUL byte";
      case SaveRefusal::kIsTheCatalogue:
        break;
    }
    return "it is the catalogue being read";
  }
};

// Runs `write` into `descriptor` and flushes; no error, or why the first write failed.
std::error_code writeThrough(int descriptor, const StreamWriter& write) {
  DescriptorBuffer buffer(descriptor);
  std::ostream stream(&buffer);
  write(stream);
  stream.flush();
  if (buffer.error()) {
    return buffer.error();
  }
  return stream ? std::error_code() : errnoCode(EIO);
}

// A descriptor closed when it goes, unless closed before.
struct OpenFile {
  explicit OpenFile(int opened) : descriptor(opened) {}
  ~OpenFile() { close(); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  // No error, or why closing failed.
  std::error_code close() {
    int closing = descriptor;
    descriptor = -1;
    return closing < 0 || ::close(closing) == 0 ? std::error_code() : lastSystemError();
  }
  int descriptor;  // -1 once closed
};

// For what is no regular file (a FIFO, a device, a terminal): there are no old bytes to keep.
std::error_code writeInPlace(const std::string& path, const StreamWriter& write) {
  OpenFile file(open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (file.descriptor < 0) {
    return lastSystemError();
  }
  std::error_code error = writeThrough(file.descriptor, write);
  std::error_code closed = file.close();
  return error ? error : closed;
}

// Counts the bytes written through it and keeps none.
class CountingBuffer final : public std::streambuf {
 public:
  std::size_t count() const { return count_; }

 private:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      ++count_;
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* /*bytes*/, std::streamsize count) override {
    count_ += static_cast<std::size_t>(count);
    return count;
  }

  std::size_t count_ = 0;
};

// How many bytes `write` writes, found by writing them nowhere: a file
// written in place is streamed, never held whole.
std::size_t renderedSize(const StreamWriter& write) {
  CountingBuffer counter;
  std::ostream stream(&counter);
  write(stream);
  return counter.count();
}

// Streams what `write` writes, `size` bytes, over `descriptor` from its
// start, and cuts it there.
std::error_code streamFromStart(int descriptor, const StreamWriter& write, std::size_t size) {
  if (lseek(descriptor, 0, SEEK_SET) != 0) {
    return lastSystemError();
  }
  std::error_code error = writeThrough(descriptor, write);
  if (!error && ftruncate(descriptor, static_cast<off_t>(size)) != 0) {
    error = lastSystemError();
  }
  return !error && fsync(descriptor) != 0 ? lastSystemError() : error;
}

// Writes `bytes` over `descriptor` from its start and cuts it there.
std::error_code writeFromStart(int descriptor, const std::string& bytes) {
  if (lseek(descriptor, 0, SEEK_SET) != 0) {
    return lastSystemError();
  }
  std::error_code error = console_io::writeAll(descriptor, bytes.data(), bytes.size());
  if (!error && ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0) {
    error = lastSystemError();
  }
  return !error && fsync(descriptor) != 0 ? lastSystemError() : error;
}

// Reads `descriptor` whole from its start.
std::error_code readWhole(int descriptor, std::string& bytes) {
  char block[1 << 14];
  for (;;) {
    ssize_t got = read(descriptor, block, sizeof block);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return got < 0 ? lastSystemError() : std::error_code();
    }
    bytes.append(block, static_cast<std::size_t>(got));
  }
}

// No error when the disk holds `size` bytes of `descriptor` and the file-size
// limit allows them, before one byte is written; otherwise what a write would meet.
std::error_code reserve(int descriptor, std::size_t size) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      size > limit.rlim_cur) {
    return errnoCode(EFBIG);
  }
  if (size == 0 || fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) {
    return {};
  }
  // Where the file system cannot reserve room, the old bytes, when the file
  // can be read, are put back instead.
  return errno == EOPNOTSUPP || errno == ENOSYS ? std::error_code() : lastSystemError();
}

// Writes a regular file where it stands, keeping its inode and so its other
// names: room for the new bytes is reserved first, the old bytes are kept to
// put back (the one copy of anything held), and a failure, or an ending
// signal before the new bytes are whole, leaves the old file as it was.
std::error_code overwriteRegularFile(const std::string& path, const StreamWriter& write) {
  console_io::EndingSignalsHeld held;
  const std::size_t size = renderedSize(write);
  OpenFile file(open(path.c_str(), O_RDWR | O_CLOEXEC));
  const bool readable = file.descriptor >= 0;
  if (!readable) {
    file.descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  }
  if (file.descriptor < 0) {
    return lastSystemError();
  }
  std::string old;
  std::error_code error = readable ? readWhole(file.descriptor, old) : std::error_code();
  if (!error) {
    error = reserve(file.descriptor, size);
  }
  if (!error) {
    try {
      error = streamFromStart(file.descriptor, write, size);
    } catch (...) {
      // Memory that ran out part-way through the new bytes.
      if (readable) {
        static_cast<void>(writeFromStart(file.descriptor, old));
      }
      throw;
    }
    if (!error && console_io::EndingSignalsHeld::endingSignalWaits()) {
      error = errnoCode(EINTR);
    }
    if (error && readable) {
      static_cast<void>(writeFromStart(file.descriptor, old));
    }
  }
  std::error_code closed = file.close();
  return error ? error : closed;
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

// Whether a file made in the target's place can stand for the old one: that
// needs a folder that takes new files, and the old file's owner and group.
enum class Replacement { kReplaced, kFailed, kNotPossible };

Replacement replace(const std::string& target, mode_t mode, const struct stat* old,
                    const StreamWriter& write, std::error_code& error) {
  console_io::EndingSignalsHeld held;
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
  // mkstemp makes the file private to its owner.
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

// Writes `target` whole beside it and renames it over, so that a failure
// leaves the old file as it was. `old` is the file there now, or null.
std::error_code replaceRegularFile(std::string target, mode_t mode, const struct stat* old,
                                   const StreamWriter& write) {
  if (!followLinks(target)) {
    return lastSystemError();
  }
  std::error_code error;
  switch (replace(target, mode, old, write, error)) {
    case Replacement::kReplaced:
      return {};
    case Replacement::kFailed:
      return error;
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

// saveFile's work, its failure without the context.
std::error_code save(const std::string& path, const FileIdentity& catalogue,
                     const StreamWriter& write) {
  // The system would cut the path at a NUL byte and write somewhere else.
  if (path.find('\0') != std::string::npos) {
    return make_error_code(SaveRefusal::kPathHoldsNul);
  }
  struct stat named;
  if (stat(path.c_str(), &named) != 0) {
    return errno == ENOENT ? replaceRegularFile(path, newFileMode(), nullptr, write)
                           : lastSystemError();
  }
  FileIdentity identity = identityOf(named);
  if (identity.sameAs(catalogue)) {
    return make_error_code(SaveRefusal::kIsTheCatalogue);
  }
  for (int console : {STDOUT_FILENO, STDERR_FILENO}) {
    if (identity.sameAs(identityOfDescriptor(console))) {
      return writeThrough(console, write);
    }
  }
  if (!S_ISREG(named.st_mode)) {
    return writeInPlace(path, write);
  }
  // Renaming over a file takes only its folder's permission; the file's own
  // must allow writing it too.
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    return lastSystemError();
  }
  // The file's other names must go on showing what it holds.
  if (named.st_nlink > 1) {
    return overwriteRegularFile(path, write);
  }
  return replaceRegularFile(path, named.st_mode & 0777, &named, write);
}

}  // namespace

std::error_code make_error_code(SaveRefusal refusal) {
  static const RefusalCategory category;
  return {static_cast<int>(refusal), category};
}

console_io::Status cannotWrite(const std::string& path, std::error_code reason) {
  return console_io::Status("cannot write " + path, reason);
}

console_io::Status saveFile(const std::string& path, const FileIdentity& catalogue,
                            const StreamWriter& write) {
  std::error_code error = save(path, catalogue, write);
  return error ? cannotWrite(path, error) : console_io::Status();
}
