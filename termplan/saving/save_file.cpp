#include "termplan/saving/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "termplan/saving/descriptor_buffer.h"
#include "termplan/saving/open_file.h"
#include "termplan/saving/overwrite_file.h"
#include "termplan/saving/replace_file.h"
#include "termplan/saving/save_way.h"

namespace {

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

// For what is no regular file (a FIFO, a device, a terminal): there are no old bytes to keep.
std::error_code writeDirectly(const std::string& path, const StreamWriter& write) {
  OpenFile file(open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (file.descriptor < 0) {
    return lastSystemError();
  }
  std::error_code error = writeThrough(file.descriptor, write);
  std::error_code closed = file.close();
  return error ? error : closed;
}

// What the save knows of `path` when it chooses the way; `status` is what
// the path names, when it names anything.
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

// saveFile's work, its failure without the context.
std::error_code save(const std::string& path, const FileIdentity& catalogue,
                     const StreamWriter& write) {
  struct stat status {};
  const TargetFacts facts = lookAt(path, catalogue, status);
  std::error_code error;
  switch (chooseSaveWay(facts)) {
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
    case SaveWay::kReplace:
      if (replaceFile(path, &status, write, error) != Replacement::kNotPossible) {
        return error;
      }
      break;
    case SaveWay::kOverwrite:
      break;
  }
  return overwriteFile(path, write);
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
