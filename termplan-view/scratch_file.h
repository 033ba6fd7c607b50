// The file a workbook is made in before it is saved or copied where it goes,
// made so that no end of the run leaves it behind.
#ifndef TERMPLAN_VIEW_SCRATCH_FILE_H_
#define TERMPLAN_VIEW_SCRATCH_FILE_H_

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "console_io/ending_signals.h"
#include "console_io/output_buffer.h"

namespace termplan::view {

class ScratchFile {
 public:
  enum class Making {
    kNamelessWherePossible,  // with no name at all (O_TMPFILE) where the folder allows
    kNamed,                  // as where no folder allows that
  };

  // Makes the file, empty and private to its owner, in the first of `folders`
  // that takes one. A named file loses its name at once where /proc reaches
  // it without one, the ending signals held from its making until then;
  // where /proc does not, its name stays until it goes, and so do they.
  explicit ScratchFile(const std::vector<std::string>& folders,
                       Making making = Making::kNamelessWherePossible);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  bool made() const { return descriptor_ >= 0; }
  // Why the first folder took no file, when none did.
  std::error_code error() const { return error_; }
  // A name that opens this very file: /proc/self/fd/N, else its own name.
  const std::string& path() const { return path_; }
  // The folder it is in.
  const std::string& folder() const { return folder_; }
  // Writes its bytes, from its start, to `out`. Each call writes the same
  // bytes; false when they cannot be read.
  bool copyTo(console_io::OutputBuffer& out) const;

 private:
  bool makeNameless(const std::string& folder);
  bool makeNamed(const std::string& folder);
  void keep(std::error_code error);

  int descriptor_ = -1;
  std::string path_;
  std::string folder_;
  std::string name_;  // its name in the folder while it has one
  std::error_code error_;
  std::optional<console_io::EndingSignalsHeld> held_;  // while it has a name
};

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_SCRATCH_FILE_H_
