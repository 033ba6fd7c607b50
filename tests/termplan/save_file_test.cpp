// Saving, in-process, where an end-to-end run cannot set it up: to the file the
// program's own standard output goes to (its output is always captured in a
// pipe there), and with a signal arriving in the middle of the write.
#include "termplan/saving/save_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "termplan/tables/tables.h"
#include "termplan/timetable.h"
#include "tests/support/run_program.h"
#include "tests/support/same_bytes.h"
#include "tests/termplan/expected_timetable.h"

namespace {

// Points standard output at a file for as long as it lives.
class StandardOutputInFile {
 public:
  explicit StandardOutputInFile(const std::string& path) {
    std::fflush(stdout);
    console_ = dup(STDOUT_FILENO);
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, STDOUT_FILENO);
    close(file);
  }
  ~StandardOutputInFile() {
    dup2(console_, STDOUT_FILENO);
    close(console_);
  }
  StandardOutputInFile(const StandardOutputInFile&) = delete;
  StandardOutputInFile& operator=(const StandardOutputInFile&) = delete;

  // Writes straight to the descriptor, as the console output does.
  static void write(const std::string& bytes) {
    ASSERT_EQ(::write(STDOUT_FILENO, bytes.data(), bytes.size()),
              static_cast<ssize_t>(bytes.size()));
  }

 private:
  int console_;
};

TEST(SaveTimetable, ToTheProgramsOwnStandardOutputFileWritesAfterWhatIsThere) {
  resetTables();
  TempDir dir;
  const std::string console = dir.file("console.txt");
  bool saved = false;
  ino_t inodeBefore = 0;
  {
    StandardOutputInFile redirected(console);
    StandardOutputInFile::write("before\n");
    struct stat status;
    fstat(STDOUT_FILENO, &status);
    inodeBefore = status.st_ino;
    saved = saveTimetable("/dev/stdout").ok();
    StandardOutputInFile::write("after\n");
  }
  EXPECT_TRUE(saved);
  EXPECT_TRUE(sameBytes(readFile(console), "before\n" + ExpectedTimetable().bytes() + "after\n"));
  struct stat status;
  ASSERT_EQ(stat(console.c_str(), &status), 0);
  EXPECT_EQ(status.st_ino, inodeBefore) << "the console's file must not be renamed over";
}

}  // namespace

namespace {

// Where the signal test's handler looks, and what it found there.
std::string signalledFolder;
std::string signalledTarget;
bool signalled = false;
bool temporaryFileWhenSignalled = false;
bool oldFileWhenSignalled = false;

const char kOldTimetable[] = "last term's timetable\n";

void lookForTemporaryFile(int /*signal*/) {
  signalled = true;
  for (const auto& entry : std::filesystem::directory_iterator(signalledFolder)) {
    temporaryFileWhenSignalled |= entry.path().filename().string().rfind(".termplan-", 0) == 0;
  }
  oldFileWhenSignalled = readFile(signalledTarget) == kOldTimetable;
}

// Every signal whose default action ends the run, raised in the middle of the
// write, in both kinds of save: a lone file is replaced by renaming, one with
// a second name is written where it stands. One the program was started to
// ignore stays ignored, and the save goes on.
TEST(SaveFile, ASignalThatEndsTheRunCancelsTheSaveAndWaitsUntilTheOldFileStandsAgain) {
  const struct {
    int signal;
    bool ignored = false;
  } cases[] = {
      {SIGHUP},    {SIGINT},   {SIGQUIT},  {SIGTERM},       {SIGPIPE},       {SIGALRM}, {SIGUSR1},
      {SIGUSR2},   {SIGXCPU},  {SIGXFSZ},  {SIGVTALRM},     {SIGPROF},       {SIGPOLL}, {SIGPWR},
      {SIGSTKFLT}, {SIGRTMIN}, {SIGRTMAX}, {SIGUSR1, true}, {SIGXFSZ, true},
  };
  for (const auto& c : cases) {
    for (bool secondName : {false, true}) {
      SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.ignored ? ", ignored" : "") +
                   (secondName ? ", written in place" : ", renamed into place"));
      TempDir dir;
      writeFile(dir.file("out.txt"), kOldTimetable);
      if (secondName) {
        std::filesystem::create_hard_link(dir.file("out.txt"), dir.file("other-name.txt"));
      }
      signalledFolder = dir.path();
      signalledTarget = dir.file("out.txt");
      signalled = false;
      temporaryFileWhenSignalled = false;
      oldFileWhenSignalled = false;
      struct sigaction looking = {};
      looking.sa_handler = c.ignored ? SIG_IGN : lookForTemporaryFile;
      struct sigaction before;
      sigaction(c.signal, &looking, &before);
      const int signal = c.signal;
      console_io::Status save =
          saveFile(dir.file("out.txt"), FileIdentity(), [signal](std::ostream& file) {
            file << "first half, ";
            file.flush();
            raise(signal);
            file << "second half\n";
          });
      sigaction(c.signal, &before, nullptr);
      if (c.ignored) {
        EXPECT_TRUE(save.ok()) << save.message();
        EXPECT_EQ(readFile(dir.file("out.txt")), "first half, second half\n");
        continue;
      }
      EXPECT_FALSE(save.ok());
      EXPECT_TRUE(signalled);
      EXPECT_FALSE(temporaryFileWhenSignalled);
      EXPECT_TRUE(oldFileWhenSignalled);
      EXPECT_EQ(readFile(dir.file("out.txt")), kOldTimetable);
    }
  }
}

}  // namespace
