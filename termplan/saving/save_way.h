// Choosing how a save writes its target, from what is known of it: a choice
// the tests can hold to a table, apart from the ways themselves.
#ifndef TERMPLAN_SAVING_SAVE_WAY_H_
#define TERMPLAN_SAVING_SAVE_WAY_H_

#include <system_error>

namespace termplan {

// What a path names when a save looks at it.
enum class TargetKind {
  kNothing,  // nothing yet, or a symbolic link to nothing
  kRegular,
  kOther,  // a FIFO, a device, a terminal, a folder
};

// What is known of a save's target when the way to write it is chosen.
struct TargetFacts {
  bool pathHoldsNul = false;   // the system would cut the path there
  std::error_code lookFailed;  // why the path could not be looked at; none when it could
  TargetKind kind = TargetKind::kNothing;
  bool isCatalogue = false;  // the file the catalogue is read from, through any link or spelling
  int consoleStream = -1;    // the program's own standard output or error it is, or -1
  // For a regular file:
  std::error_code unwritable;  // why the user may not write it; none when they may
  bool hasOtherNames = false;  // hard links, whose names must go on showing its bytes
  bool anotherOwnsIt = false;  // a file the user makes could not be given its owner
};

enum class SaveWay {
  kRefuseNul,         // the path holds a NUL byte
  kRefuseCatalogue,   // a regular file: it would cost the user the catalogue being read
  kFailLooking,       // TargetFacts::lookFailed says why
  kRefuseUnwritable,  // TargetFacts::unwritable says why
  kConsoleStream,     // through the program's own descriptor, after what it was told
  kWriteDirectly,     // opened and written: there are no old bytes to keep
  kCreate,            // a new file made whole beside and renamed into place
  kReplace,           // the same, over the old file, which stands until then
  kOverwrite,         // written where it stands, the old bytes kept to put back
};

// The way `target` is written. A replacement that finds no file can stand in
// for the old one after all falls back to kOverwrite.
SaveWay chooseSaveWay(const TargetFacts& target);

}  // namespace termplan

#endif  // TERMPLAN_SAVING_SAVE_WAY_H_
