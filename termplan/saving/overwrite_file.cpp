#include "termplan/saving/overwrite_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "console_io/ending_signals.h"
#include "console_io/sinks.h"
#include "console_io/status.h"
#include "console_io/write_all.h"

namespace termplan {

namespace {

using console_io::errnoCode;
using console_io::lastSystemError;

// How many bytes `write` writes, found by writing them nowhere: a file
// written in place is streamed, never held whole.
std::size_t renderedSize(const StreamWriter& write) {
  console_io::CountingSink counter;
  {
    console_io::OutputBuffer out(counter);
    write(out);
  }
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
  if (lseek(descriptor, 0, SEEK_SET) != 0) {
    return lastSystemError();
  }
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

}  // namespace

std::error_code overwriteFile(int descriptor, bool readable, const StreamWriter& write) {
  const std::size_t size = renderedSize(write);
  if (console_io::EndingSignalsHeld::endingSignalWaits()) {
    return errnoCode(EINTR);
  }
  std::string old;
  std::error_code error = readable ? readWhole(descriptor, old) : std::error_code();
  if (!error) {
    error = reserve(descriptor, size);
  }
  if (error) {
    return error;
  }
  try {
    error = streamFromStart(descriptor, write, size);
  } catch (...) {
    // Memory that ran out part-way through the new bytes.
    if (readable) {
      static_cast<void>(writeFromStart(descriptor, old));
    }
    throw;
  }
  if (!error && console_io::EndingSignalsHeld::endingSignalWaits()) {
    error = errnoCode(EINTR);
  }
  if (error && readable) {
    static_cast<void>(writeFromStart(descriptor, old));
  }
  return error;
}

}  // namespace termplan
