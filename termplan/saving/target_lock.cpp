#include "termplan/saving/target_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "console_io/ending_signals.h"
#include "console_io/status.h"
#include "termplan/saving/file_identity.h"

namespace termplan {

namespace {

using console_io::lastSystemError;

// How long the wait sleeps between two tries at the lock: short beside what a
// person notices, long beside what a try costs.
constexpr long kRetryNanoseconds = 10'000'000;

}  // namespace

int TargetLock::open(const std::string& path, std::error_code& error) {
  // Not blocking: should a FIFO have taken the file's place, opening it must
  // not wait for a reader.
  const int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int opened = ::open(path.c_str(), O_RDWR | flags);
  readable_ = opened >= 0;
  if (opened < 0) {
    opened = ::open(path.c_str(), O_WRONLY | flags);
  }
  unwritable_ = opened < 0 ? lastSystemError() : std::error_code();
  if (opened < 0) {
    // A file the user may only read is still locked, for the save to refuse.
    opened = ::open(path.c_str(), O_RDONLY | flags);
    readable_ = opened >= 0;
  }
  if (opened < 0) {
    error = lastSystemError();
  }
  return opened;
}

std::error_code TargetLock::wait() const {
  for (;;) {
    if (flock(file_.descriptor, LOCK_EX | LOCK_NB) == 0) {
      return {};
    }
    if (errno == EINTR) {
      continue;
    }
    if (errno != EWOULDBLOCK) {
      return {};  // the file system keeps no locks
    }
    if (console_io::EndingSignalsHeld::endingSignalWaits()) {
      return console_io::errnoCode(EINTR);
    }
    timespec pause{0, kRetryNanoseconds};
    nanosleep(&pause, nullptr);
  }
}

TargetLock::Outcome TargetLock::lock(const std::string& path, const struct stat& named,
                                     std::error_code& error) {
  file_.close();
  file_.descriptor = open(path, error);
  if (file_.descriptor < 0) {
    return error == std::errc::no_such_file_or_directory ? Outcome::kMoved : Outcome::kFailed;
  }
  if (fstat(file_.descriptor, &status_) != 0) {
    error = lastSystemError();
    file_.close();
    return Outcome::kFailed;
  }
  if (!S_ISREG(status_.st_mode) || !identityOf(status_).sameAs(identityOf(named))) {
    file_.close();
    return Outcome::kMoved;
  }
  fcntl(file_.descriptor, F_SETFL, fcntl(file_.descriptor, F_GETFL) & ~O_NONBLOCK);
  error = wait();
  if (!error && fstat(file_.descriptor, &status_) != 0) {
    error = lastSystemError();
  }
  if (error) {
    file_.close();
    return Outcome::kFailed;
  }
  if (!identityOf(status_).sameAs(identityOfPath(path))) {
    file_.close();
    return Outcome::kMoved;
  }
  return Outcome::kLocked;
}

}  // namespace termplan
