// An exclusive lock on the regular file a save writes, so that two saves of
// one file take turns instead of mixing their bytes.
#ifndef TERMPLAN_SAVING_TARGET_LOCK_H_
#define TERMPLAN_SAVING_TARGET_LOCK_H_

#include <sys/stat.h>

#include <string>
#include <system_error>

#include "termplan/saving/open_file.h"

namespace termplan {

// A flock(2) lock, held while it lives, on a descriptor of the file kept open
// for the save: only programs that ask for the lock wait for it.
class TargetLock {
 public:
  enum class Outcome {
    kLocked,  // the path names the locked file
    kMoved,   // the path names another file now, or none: it is to be looked at again
    kFailed,  // the error says why; nothing is held
  };

  // Opens the regular file `path` names, which `named` describes, and locks
  // it, waiting while another save holds it, then makes sure the path still
  // names it (a save before may have renamed a new file over it). The wait
  // gives up with EINTR once a signal that ends the run waits, the caller
  // holding the ending signals. Where the file system keeps no locks the
  // file is held open unlocked.
  Outcome lock(const std::string& path, const struct stat& named, std::error_code& error);

  int descriptor() const { return file_.descriptor; }
  bool readable() const { return readable_; }
  // Why the file could not be opened for writing; none when it was.
  const std::error_code& unwritable() const { return unwritable_; }
  // The locked file's, as it is once locked.
  const struct stat& status() const { return status_; }

 private:
  // Opens `path` for reading and writing where the user may, else for one of
  // them; -1 when for neither.
  int open(const std::string& path, std::error_code& error);
  // Waits for the lock; no error once it is held, or where no lock can be had.
  std::error_code wait() const;

  OpenFile file_;
  bool readable_ = false;
  std::error_code unwritable_;
  struct stat status_ {};
};

}  // namespace termplan

#endif  // TERMPLAN_SAVING_TARGET_LOCK_H_
