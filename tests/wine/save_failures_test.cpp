// termplan's Windows save (termplan/saving/save_file_windows.cpp) where it
// fails or is cut short, through a Windows program over it run under wine:
// whatever goes wrong, the old file stands byte for byte and nothing else is
// left in its folder.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace {

// The probe's report of its table, each situation in a folder of its own
// holding out.txt (and other.txt, a second name of it, where it is written
// in place): what the save said, what out.txt holds after, its attributes
// after and before, and every name the folder holds.
const char kTable[] =
    // A writer that fails, or runs out of memory, after 196,616 bytes.
    "replace-fails:\n"
    "  save: cannot write out.txt: No space left on device\n"
    "  out.txt: \"last term's timetable\\n\"\n"
    "  attributes: plain, before: plain\n"
    "  folder: out.txt\n"
    "replace-throws:\n"
    "  save: std::bad_alloc\n"
    "  out.txt: \"last term's timetable\\n\"\n"
    "  attributes: plain, before: plain\n"
    "  folder: out.txt\n"
    "create-fails:\n"
    "  save: cannot write out.txt: No space left on device\n"
    "  out.txt: (none)\n"
    "  attributes: (none), before: (none)\n"
    "  folder: (empty)\n"
    "create-throws:\n"
    "  save: std::bad_alloc\n"
    "  out.txt: (none)\n"
    "  attributes: (none), before: (none)\n"
    "  folder: (empty)\n"
    // Refused before anything is written.
    "read-only:\n"
    "  save: cannot write out.txt: Permission denied\n"
    "  out.txt: \"last term's timetable\\n\"\n"
    "  attributes: read-only, before: read-only\n"
    "  folder: out.txt\n"
    "read-only-hidden:\n"
    "  save: cannot write out.txt: Permission denied\n"
    "  out.txt: \"last term's timetable\\n\"\n"
    "  attributes: read-only hidden, before: read-only hidden\n"
    "  folder: out.txt\n"
    // The catalogue read from out.txt, saved to by another case, folders in
    // and out and the other separator, and then by its second name.
    "catalogue:\n"
    "  save: cannot write sub\\..\\.\\OUT.TXT: it is the catalogue being read\n"
    "  out.txt: \"last term's timetable\\n\"\n"
    "  attributes: plain, before: plain\n"
    "  folder: out.txt sub\n"
    "catalogue-second-name:\n"
    "  save: cannot write other.txt: it is the catalogue being read\n"
    "  out.txt: \"last term's timetable\\n\"\n"
    "  attributes: plain, before: plain\n"
    "  other.txt: \"last term's timetable\\n\"\n"
    "  folder: other.txt out.txt sub\n"
    // Replaced: no temporary file left, the hidden and system attributes kept.
    "replace:\n"
    "  save: saved\n"
    "  out.txt: \"this term's timetable\\n\"\n"
    "  attributes: plain, before: plain\n"
    "  folder: out.txt\n"
    "replace-hidden:\n"
    "  save: saved\n"
    "  out.txt: \"this term's timetable\\n\"\n"
    "  attributes: hidden, before: hidden\n"
    "  folder: out.txt\n"
    "replace-system:\n"
    "  save: saved\n"
    "  out.txt: \"this term's timetable\\n\"\n"
    "  attributes: hidden system, before: hidden system\n"
    "  folder: out.txt\n"
    "create:\n"
    "  save: saved\n"
    "  out.txt: \"this term's timetable\\n\"\n"
    "  attributes: plain, before: (none)\n"
    "  folder: out.txt\n"
    // Written in place, since other.txt must go on showing its bytes.
    "in-place-fails:\n"
    "  save: cannot write out.txt: No space left on device\n"
    "  out.txt: \"last term's timetable\\n\"\n"
    "  attributes: plain, before: plain\n"
    "  other.txt: \"last term's timetable\\n\"\n"
    "  folder: other.txt out.txt\n"
    "in-place-throws:\n"
    "  save: std::bad_alloc\n"
    "  out.txt: \"last term's timetable\\n\"\n"
    "  attributes: plain, before: plain\n"
    "  other.txt: \"last term's timetable\\n\"\n"
    "  folder: other.txt out.txt\n"
    "in-place:\n"
    "  save: saved\n"
    "  out.txt: \"this term's timetable\\n\"\n"
    "  attributes: plain, before: plain\n"
    "  other.txt: \"this term's timetable\\n\"\n"
    "  folder: other.txt out.txt\n";

TEST(WindowsSave, AFailedOrRefusedSaveLeavesTheOldFileAndNothingElse) {
  TempDir folder;
  const ProgramRun run = runCommand(launched({PROGRAM_PATH, folder.path()}), RunOptions());
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, kTable);
}

// The status a Windows program ends with when a console event ends it,
// STATUS_CONTROL_C_EXIT (0xC000013A), as wine gives it to Linux: its low byte.
constexpr int kEndedByConsoleEvent = 0x3A;

// Ctrl-C, Ctrl-Break and the closing of the console given in the middle of
// the write, in both kinds of save, while the probe holds the ending events
// too: the save is cancelled with the old file standing, and the run ends
// only when the probe's holder goes. A close event's handler, which the
// system ends the run after, waits until then.
TEST(WindowsSave, AConsoleEventCancelsTheSaveAndEndsTheRunWhenTheLastHolderGoes) {
  const struct {
    const char* event;
    const char* way;
  } cases[] = {
      {"ctrl-c", "replace"}, {"ctrl-c", "in-place"}, {"ctrl-break", "replace"},
      {"close", "replace"},  {"close", "in-place"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.event) + ", " + c.way);
    TempDir folder;
    const ProgramRun run =
        runCommand(launched({PROGRAM_PATH, folder.path(), c.event, c.way}), RunOptions());
    const bool inPlace = std::string(c.way) == "in-place";
    const bool close = std::string(c.event) == "close";
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, kEndedByConsoleEvent);
    EXPECT_EQ(run.out, std::string("outside any save, the event ends the run\n"
                                   "in the save, the event is held back\n"
                                   "save: cannot write out.txt: Interrupted system call\n"
                                   "out.txt: \"last term's timetable\\n\"\n") +
                           (inPlace ? "other.txt: \"last term's timetable\\n\"\n"
                                      "folder: other.txt out.txt\n"
                                    : "folder: out.txt\n") +
                           (close ? "its handler returned: no\n" : "") +
                           "an event waits: yes\n"
                           "the last holder goes\n");
  }
}

}  // namespace
