#include "termplan/saving/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "console_io/ending_signals.h"
#include "termplan/saving/open_file.h"
#include "termplan/saving/overwrite_file.h"
#include "termplan/saving/replace_file.h"
#include "termplan/saving/save_way.h"
#include "termplan/saving/stream_writer.h"
#include "termplan/saving/target_lock.h"

namespace termplan {

namespace {

using console_io::lastSystemError;

// For what is no regular file (a FIFO, a device, a terminal): there are no old bytes to keep.
std::error_code writeDirectly(const std::string& path, const StreamWriter& write) {
  OpenFile file(open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (file.descriptor < 0) {
    return lastSystemError();
  }
  std::error_code error = writeThrough(file.descriptor, write);
  std::error_code closed = file.close();
  console_io::keepFirst(error, closed);
  return error;
}

// What the save knows of `path`, which names the file `status` describes,
// when it chooses the way.
TargetFacts factsOf(const std::string& path, const FileIdentity& catalogue,
                    const struct stat& status) {
  TargetFacts facts;
  facts.kind = S_ISREG(status.st_mode) ? TargetKind::kRegular : TargetKind::kOther;
  FileIdentity identity = identityOf(status);
  facts.isCatalogue = identity.sameAs(catalogue);
  for (int console : {STDOUT_FILENO, STDERR_FILENO}) {
    if (facts.consoleStream < 0 && identity.sameAs(identityOfDescriptor(console))) {
      facts.consoleStream = console;
    }
  }
  if (facts.kind == TargetKind::kRegular) {
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
      facts.unwritable = lastSystemError();
    }
    facts.hasOtherNames = status.st_nlink > 1;
    const uid_t user = geteuid();
    facts.anotherOwnsIt = user != 0 && status.st_uid != user;
  }
  return facts;
}

// The same, looking at what `path` names now, described in `status`.
TargetFacts lookAt(const std::string& path, const FileIdentity& catalogue, struct stat& status) {
  TargetFacts facts;
  // The system would cut the path at a NUL byte and write somewhere else.
  facts.pathHoldsNul = path.find('\0') != std::string::npos;
  if (facts.pathHoldsNul) {
    return facts;
  }
  if (stat(path.c_str(), &status) != 0) {
    if (errno != ENOENT) {
      facts.lookFailed = lastSystemError();
    }
    return facts;
  }
  return factsOf(path, catalogue, status);
}

// Writes `path` by `write` the way `way` says, of the target `facts` tell;
// `locked` is the regular file there, locked, or null.
std::error_code follow(SaveWay way, const TargetFacts& facts, const std::string& path,
                       const TargetLock* locked, const StreamWriter& write) {
  std::error_code error;
  switch (way) {
    case SaveWay::kRefuseNul:
      return make_error_code(SaveRefusal::kPathHoldsNul);
    case SaveWay::kRefuseCatalogue:
      return make_error_code(SaveRefusal::kIsTheCatalogue);
    case SaveWay::kFailLooking:
      return facts.lookFailed;
    case SaveWay::kRefuseUnwritable:
      return facts.unwritable;
    case SaveWay::kConsoleStream:
      return writeThrough(facts.consoleStream, write);
    case SaveWay::kWriteDirectly:
      return writeDirectly(path, write);
    case SaveWay::kCreate:
      replaceFile(path, nullptr, write, error);
      return error;
    case SaveWay::kReplace: {
      const OldFile old{locked->status(), locked->descriptor()};
      if (replaceFile(path, &old, write, error) != Replacement::kNotPossible) {
        return error;
      }
      break;
    }
    case SaveWay::kOverwrite:
      break;
  }
  // The user may write the file, and yet it did not open for writing (a
  // program that runs from it is busy, say).
  if (locked->unwritable()) {
    return locked->unwritable();
  }
  return overwriteFile(locked->descriptor(), locked->readable(), write);
}

// Whether `way` writes a regular file, whose old bytes the save must not cost.
bool writesARegularFile(SaveWay way) {
  return way == SaveWay::kCreate || way == SaveWay::kReplace || way == SaveWay::kOverwrite;
}

// saveFile's work, its failure without the context. A regular file is locked
// before the way is chosen, and the way chosen again from what it is once
// locked: another save may have changed it meanwhile.
std::error_code save(const std::string& path, const FileIdentity& catalogue,
                     const StreamWriter& write) {
  std::optional<console_io::EndingSignalsHeld> held;
  TargetLock lock;
  for (;;) {
    struct stat status {};
    const TargetFacts facts = lookAt(path, catalogue, status);
    const SaveWay way = chooseSaveWay(facts);
    if (!writesARegularFile(way)) {
      // Not while a FIFO waits for its reader, where Ctrl-C must reach the program.
      held.reset();
      return follow(way, facts, path, nullptr, write);
    }
    // From before the wait for the lock, so that a signal meanwhile cancels the save.
    if (!held) {
      held.emplace();
    }
    if (way == SaveWay::kCreate) {
      // Nothing to lock: two saves making one file each rename a whole file into place.
      return follow(way, facts, path, nullptr, write);
    }
    std::error_code error;
    switch (lock.lock(path, status, error)) {
      case TargetLock::Outcome::kFailed:
        return error;
      case TargetLock::Outcome::kMoved:
        continue;
      case TargetLock::Outcome::kLocked:
        break;
    }
    const TargetFacts locked = factsOf(path, catalogue, lock.status());
    return follow(chooseSaveWay(locked), locked, path, &lock, write);
  }
}

}  // namespace

console_io::Status saveFile(const std::string& path, const FileIdentity& catalogue,
                            const StreamWriter& write) {
  std::error_code error = save(path, catalogue, write);
  return error ? cannotWrite(path, error) : console_io::Status();
}

}  // namespace termplan
