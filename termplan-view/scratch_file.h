// The file a workbook is made in before it is saved or copied where it goes,
// made so that no end of the run leaves it behind, and where it may be made.
#ifndef TERMPLAN_VIEW_SCRATCH_FILE_H_
#define TERMPLAN_VIEW_SCRATCH_FILE_H_

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "console_io/ending_signals.h"
#include "console_io/output_buffer.h"

namespace termplan::view {

// Where a scratch file for `output` (an --output path, "" for standard
// output) may be made, best first: beside the file it becomes, where a full
// disk shows before anything is saved and the save copies it within one disk
// (not beside a device or a FIFO, as in /dev); else TMPDIR; else /tmp. On
// Windows: beside it likewise, else the folder GetTempPathW names (TMP, TEMP,
// the user's profile).
std::vector<std::string> scratchFolders(const std::string& output);

class ScratchFile {
 public:
  enum class Making {
    kNamelessWherePossible,  // with no name at all (O_TMPFILE) where the folder allows
    kNamed,                  // as where no folder allows that
  };

  // Makes the file, empty and private to its owner, in the first of `folders`
  // that takes one. A named file loses its name at once where /proc reaches
  // it without one, the ending signals held from its making until then;
  // where /proc does not, its name stays until it goes, and so do they. On
  // Windows the file is always named, and the ending signals (Ctrl-C,
  // Ctrl-Break, the window closed) held while it has its name; once the
  // workbook is in it (ScratchFileNames gone) it is marked to be deleted when
  // its last handle closes, so that even a killed run leaves nothing.
  explicit ScratchFile(const std::vector<std::string>& folders,
                       Making making = Making::kNamelessWherePossible);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  bool made() const { return descriptor_ >= 0; }
  // Why the first folder took no file, when none did.
  std::error_code error() const { return error_; }
  // A name that opens this very file: /proc/self/fd/N, else its own name (on
  // Windows its full name, in UTF-8).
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

  friend class ScratchFileNames;

  int descriptor_ = -1;  // on Windows the C runtime's, over the file's handle
  std::string path_;
  std::string folder_;
  std::string name_;  // its name in the folder while it has one
#ifdef _WIN32
  std::string leaf_;  // its name within the folder
#endif
  std::error_code error_;
  std::optional<console_io::EndingSignalsHeld> held_;  // while it has a name
};

// The names by which a library that opens files through C's fopen and open
// (libxlsxwriter, minizip) reaches a scratch file and its folder, while one
// lives. On POSIX its own path() and folder(). On Windows, where those take a
// name in the ANSI code page, which may not spell the folder's name, the
// process's current folder is made the file's own meanwhile, and the names
// are the file's ASCII name in it and "."; when one goes the current folder
// is again what it was, and the file is marked to go when it is closed.
class ScratchFileNames {
 public:
  explicit ScratchFileNames(ScratchFile& file);
  ~ScratchFileNames();
  ScratchFileNames(const ScratchFileNames&) = delete;
  ScratchFileNames& operator=(const ScratchFileNames&) = delete;

  // Why the names are not to be had: the folder could not be entered.
  std::error_code error() const { return error_; }
  const std::string& path() const { return path_; }
  const std::string& folder() const { return folder_; }

 private:
  std::string path_;
  std::string folder_;
  std::error_code error_;
#ifdef _WIN32
  ScratchFile& file_;
  std::wstring saved_;  // the current folder before
#endif
};

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_SCRATCH_FILE_H_
