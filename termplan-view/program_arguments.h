// termplan-view's command line as UTF-8, the form every path and text in it
// is held in.
#ifndef TERMPLAN_VIEW_PROGRAM_ARGUMENTS_H_
#define TERMPLAN_VIEW_PROGRAM_ARGUMENTS_H_

#include <string>
#include <vector>

namespace termplan::view {

class ProgramArguments {
 public:
  // On POSIX `argv`'s bytes as they are. On Windows the arguments are read
  // from the process's UTF-16 command line instead, since the C runtime's
  // `argv` holds them in the ANSI code page, which loses what it cannot spell
  // (a catalogue named in Chinese on a Western system); a lone surrogate in
  // them becomes U+FFFD.
  ProgramArguments(int argc, char** argv);
  ProgramArguments(const ProgramArguments&) = delete;
  ProgramArguments& operator=(const ProgramArguments&) = delete;

  int count() const { return static_cast<int>(words_.size()); }
  // As argv is: count() words, then a null pointer.
  char** values() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_PROGRAM_ARGUMENTS_H_
