// Running a built program as a user would: bytes on standard input, everything it
// writes captured, in a working directory of the test's choosing.
#ifndef TESTS_SUPPORT_RUN_PROGRAM_H_
#define TESTS_SUPPORT_RUN_PROGRAM_H_

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct ProgramRun {
  std::string out;   // standard output, byte for byte
  std::string err;   // standard error, byte for byte
  int exitCode = 0;  // as exitCodeOf() gives it
  bool timedOut = false;
};

// The exit status from waitpid's `status`, or 128 plus the signal's number for
// a program a signal ended, as a shell reports it.
int exitCodeOf(int status);

// Where a program's standard output goes.
enum class OutputSink {
  kCaptured,               // a pipe read into ProgramRun::out
  kFullDevice,             // /dev/full: every write fails for want of space
  kClosed,                 // no standard output at all
  kFileAtItsSizeLimit,     // a file past whose first byte the file-size limit stops every write
  kReaderGone,             // a pipe whose reader has already closed it, with SIGPIPE ignored
  kReaderGoneWithSigpipe,  // the same with SIGPIPE at its default, as after `| head` has exited
};

struct RunOptions {
  std::string input;      // fed to standard input, then end of input
  std::string inputPath;  // when set, opened as standard input instead of `input`
  OutputSink output = OutputSink::kCaptured;
  std::string workingDirectory;  // the current one when empty
  // When set, LANG in the program's environment, with LC_ALL and LC_CTYPE
  // taken out, so that it alone says what the locale is.
  std::string language;
  int timeoutSeconds = 60;                 // a longer run is killed and reported as timed out
  std::size_t fileSizeLimitBytes = 0;      // RLIMIT_FSIZE in the child; 0: no limit
  std::size_t addressSpaceLimitBytes = 0;  // RLIMIT_AS in the child; 0: no limit
  // When the tests run as root, the program runs as the user nobody, whom
  // file permissions bind.
  bool unprivileged = false;
  // When above 0, the program's operator new fails from this call on, as
  // when memory has run out (see allocationsCanBeFailed).
  long failAllocationsFrom = 0;
  // When set, called with the program's process id about every millisecond
  // while it runs (and before it is waited for, so that the id is still its
  // own), to act on it from outside: to send it a signal, say.
  std::function<void(pid_t)> whileRunning;
};

// False in builds with AddressSanitizer, which reserves far more address space
// than any small addressSpaceLimitBytes leaves; tests of that limit skip there.
bool addressSpaceCanBeLimited();
// False under the sanitizers, whose runtime must come before any preloaded
// library, and for Windows programs.
bool allocationsCanBeFailed();

// Runs `program` with no arguments as `options` say, with SIGPIPE at its default
// unless the output sink asks otherwise. Where the tests run Windows programs
// under a launcher, the output is given back as on Linux: "\r\n" becomes "\n"
// on standard output and standard error (unless some "\n" came alone, or
// expectTheSameBytesFromWindowsPrograms was called); nothing else is changed,
// so a pause message would show.
ProgramRun runProgram(const std::string& program, const RunOptions& options);

// Runs `command`, a Linux program and its arguments, as `options` say.
ProgramRun runCommand(const std::vector<std::string>& command, const RunOptions& options);

// `command`, whose first word is a program under test, as it is run: under
// the launcher where the tests run Windows programs under one. Its output is
// what the program wrote, byte for byte.
std::vector<std::string> launched(std::vector<std::string> command);

// True where the programs under test are Windows ones, run under a launcher, so
// POSIX descriptors and terminals do not reach them.
bool runsWindowsPrograms();

// Says that the programs this test runs write the same bytes on Windows as on
// Linux, in binary mode: runProgram then gives back what a Windows program
// wrote exactly, with no "\r\n" turned into "\n". Called before any run, by
// a test of such a program.
void expectTheSameBytesFromWindowsPrograms();

// A fresh directory under the system's temporary directory, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

#endif  // TESTS_SUPPORT_RUN_PROGRAM_H_
