// Saving, in-process, where an end-to-end run cannot set it up: to the file the
// program's own standard output or error goes to (both are always captured in
// pipes there), with a signal arriving in the middle of the write, and with a
// second save of the same file starting then.
#include "termplan/saving/save_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "console_io/ending_signals.h"
#include "termplan/tables/tables.h"
#include "termplan/timetable.h"
#include "tests/support/run_program.h"
#include "tests/support/same_bytes.h"
#include "tests/termplan/expected_timetable.h"

namespace termplan {

namespace {

// Points one of the program's own streams, standard output or standard
// error, at a file for as long as it lives.
class ConsoleStreamInFile {
 public:
  ConsoleStreamInFile(int stream, const std::string& path) : stream_(stream) {
    std::fflush(stream == STDOUT_FILENO ? stdout : stderr);
    console_ = dup(stream);
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, stream);
    close(file);
  }
  ~ConsoleStreamInFile() {
    dup2(console_, stream_);
    close(console_);
  }
  ConsoleStreamInFile(const ConsoleStreamInFile&) = delete;
  ConsoleStreamInFile& operator=(const ConsoleStreamInFile&) = delete;

  // Writes straight to the descriptor, as the console output does.
  void write(const std::string& bytes) const {
    ASSERT_EQ(::write(stream_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

 private:
  int stream_;
  int console_;
};

// Saved to by the stream's name or by the file's own, the file standard output
// or error goes to is written through the program's descriptor, after what the
// program wrote there: never renamed over, which would leave the program
// writing on to a file no name shows.
TEST(SaveTimetable, ToTheFileOfTheProgramsOwnStandardOutputOrErrorWritesAfterWhatIsThere) {
  const struct {
    const char* what;
    int stream;
    const char* path;  // saved to; null for the file's own name
  } cases[] = {
      {"standard output, by /dev/stdout", STDOUT_FILENO, "/dev/stdout"},
      {"standard output, by the file's name", STDOUT_FILENO, nullptr},
      {"standard error, by /dev/stderr", STDERR_FILENO, "/dev/stderr"},
      {"standard error, by the file's name", STDERR_FILENO, nullptr},
  };
  const Catalogue noCourses;
  const Schedule nothingPlaced;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string console = dir.file("console.txt");
    console_io::Status saved;
    ino_t inodeBefore = 0;
    {
      const ConsoleStreamInFile redirected(c.stream, console);
      redirected.write("before\n");
      struct stat status;
      fstat(c.stream, &status);
      inodeBefore = status.st_ino;
      saved = saveTimetable(c.path != nullptr ? c.path : console, noCourses, nothingPlaced);
      redirected.write("after\n");
    }
    EXPECT_TRUE(saved.ok()) << saved.message();
    EXPECT_TRUE(sameBytes(readFile(console), "before\n" + ExpectedTimetable().bytes() + "after\n"));
    struct stat status;
    ASSERT_EQ(stat(console.c_str(), &status), 0);
    EXPECT_EQ(status.st_ino, inodeBefore) << "the console's file must not be renamed over";
  }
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
          saveFile(dir.file("out.txt"), FileIdentity(), [signal](console_io::OutputBuffer& file) {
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

namespace {

// Two saves of one file at once, as from two runs: the second starts in the
// middle of the first's write, which then sleeps a while before it goes on.
// The second waits for the first, and the file is then the second's whole,
// whichever way the first went. (Written in place, the first's bytes are
// streamed twice, and the first time only counted.)
TEST(SaveFile, ASecondSaveOfTheSameFileWaitsUntilTheFirstIsDone) {
  std::string firstBytes;
  while (firstBytes.size() < (std::size_t{1} << 18)) {
    firstBytes += "the first run's timetable\n";
  }
  const std::string secondBytes = "the second run's timetable\n";
  const struct {
    const char* what;
    bool secondName;
    int writingCall;  // the call of the first's writer that writes the file
  } cases[] = {
      {"renamed into place", false, 1},
      {"written in place", true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string target = dir.file("out.txt");
    writeFile(target, "last term's timetable\n");
    if (c.secondName) {
      std::filesystem::create_hard_link(target, dir.file("other-name.txt"));
    }
    std::thread second;
    console_io::Status secondSave;
    int calls = 0;
    console_io::Status firstSave =
        saveFile(target, FileIdentity(), [&](console_io::OutputBuffer& file) {
          const std::size_t half = firstBytes.size() / 2;
          file << firstBytes.substr(0, half);
          file.flush();
          if (++calls == c.writingCall) {
            second = std::thread([&] {
              secondSave = saveFile(
                  target, FileIdentity(),
                  [&](console_io::OutputBuffer& secondFile) { secondFile << secondBytes; });
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
          }
          file << firstBytes.substr(half);
        });
    ASSERT_TRUE(second.joinable());
    second.join();
    EXPECT_TRUE(firstSave.ok()) << firstSave.message();
    EXPECT_TRUE(secondSave.ok()) << secondSave.message();
    const std::string saved = readFile(target);
    EXPECT_TRUE(saved == secondBytes)
        << saved.size() << " bytes, " << std::count(saved.begin(), saved.end(), '\0') << " NUL";
    if (c.secondName) {
      EXPECT_EQ(readFile(dir.file("other-name.txt")), saved);
    }
  }
}

// The wait for another save's lock must not swallow Ctrl-C: a signal that
// ends the run, waiting while the caller holds them as the planner does,
// cancels the save there. Should the wait not end, the lock is let go after a
// while, which fails the test.
TEST(SaveFile, AWaitForAnotherSavesLockEndsWhenASignalThatEndsTheRunWaits) {
  TempDir dir;
  const std::string target = dir.file("out.txt");
  writeFile(target, kOldTimetable);
  int otherSave = open(target.c_str(), O_RDONLY);
  ASSERT_EQ(flock(otherSave, LOCK_EX), 0);
  std::mutex guard;
  std::condition_variable done;
  bool saved = false;
  bool letGoUnasked = false;
  std::thread letGo([&] {
    std::unique_lock<std::mutex> waiting(guard);
    letGoUnasked = !done.wait_for(waiting, std::chrono::seconds(10), [&] { return saved; });
    close(otherSave);
  });
  signalled = false;
  struct sigaction noting = {};
  noting.sa_handler = [](int /*signal*/) { signalled = true; };
  struct sigaction before;
  sigaction(SIGINT, &noting, &before);
  console_io::Status save;
  {
    console_io::EndingSignalsHeld held;
    raise(SIGINT);
    save =
        saveFile(target, FileIdentity(), [](console_io::OutputBuffer& file) { file << "new\n"; });
    EXPECT_FALSE(signalled);
  }
  EXPECT_TRUE(signalled);
  sigaction(SIGINT, &before, nullptr);
  {
    std::lock_guard<std::mutex> lock(guard);
    saved = true;
  }
  done.notify_one();
  letGo.join();
  EXPECT_FALSE(letGoUnasked) << "the save waited on with a signal waiting";
  EXPECT_EQ(save.code(), std::errc::interrupted) << save.message();
  EXPECT_EQ(readFile(target), kOldTimetable);
}

}  // namespace

}  // namespace termplan
