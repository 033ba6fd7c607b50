#include "tests/support/run_program.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// The user and group nobody, on Debian and most systems.
constexpr uid_t kNobody = 65534;

void throwErrno(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
      throwErrno("pipe");
    }
    read = ends[0];
    write = ends[1];
  }
};

void closeIfOpen(int& fd) {
  if (fd >= 0) {
    close(fd);
    fd = -1;
  }
}

// Appends what is readable on fd; closes it at end of file.
void drain(int& fd, std::string& sink) {
  char buffer[65536];
  ssize_t got = read(fd, buffer, sizeof buffer);
  if (got > 0) {
    sink.append(buffer, static_cast<size_t>(got));
  } else if (got == 0 || errno != EINTR) {
    closeIfOpen(fd);
  }
}

// Sets `resource`'s soft and hard limits to `bytes`; no limit when 0.
bool limitChild(decltype(RLIMIT_AS) resource, std::size_t bytes) {
  if (bytes == 0) {
    return true;
  }
  rlimit limit{bytes, bytes};
  return setrlimit(resource, &limit) == 0;
}

#ifdef PROGRAM_LAUNCHER
// What the launcher needs in the child's environment: its own prefix in the
// build tree, no debugging noise on standard error and no installer dialogs.
void prepareLauncherEnvironment() {
  setenv("WINEPREFIX", WINE_PREFIX, 1);
  setenv("WINEDEBUG", "-all", 1);
  setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
}

// Windows writes "\n" as "\r\n" in text mode. Undoes exactly that, and leaves
// `bytes` as they are when some "\n" came without its "\r".
std::string fromTextMode(const std::string& bytes) {
  std::string plain;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      continue;
    }
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
      return bytes;
    }
    plain.push_back(bytes[i]);
  }
  return plain;
}
#endif

// The program as the user nobody can run it: the built one where every folder
// above it lets others through, else a copy in a folder anyone may enter, made
// once per program and gone at exit. A clone in a folder of mode 0700, such as
// a root user's home, hides the build from nobody.
std::string reachableByOthers(const std::string& program) {
  namespace fs = std::filesystem;
  bool reachable = true;
  for (fs::path folder = fs::absolute(program).parent_path();; folder = folder.parent_path()) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) {
      reachable = false;
      break;
    }
    if (folder == folder.root_path()) {
      break;
    }
  }
  if (reachable) {
    return program;
  }
  static TempDir copies;
  static std::map<std::string, std::string> copied;
  auto found = copied.find(program);
  if (found != copied.end()) {
    return found->second;
  }
  const fs::perms anyoneMayRun = fs::perms::owner_all | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec;
  fs::permissions(copies.path(), anyoneMayRun);
  std::string copy =
      copies.file(std::to_string(copied.size()) + "-" + fs::path(program).filename().string());
  fs::copy_file(program, copy);
  fs::permissions(copy, anyoneMayRun);
  return copied.emplace(program, copy).first->second;
}

}  // namespace

ProgramRun runCommand(const std::vector<std::string>& command, const RunOptions& options) {
  // A program that exits before reading all of its input must not kill the test.
  signal(SIGPIPE, SIG_IGN);
  const std::string& input = options.input;
  std::vector<std::string> launched = command;
  if (options.unprivileged && geteuid() == 0) {
    launched[0] = reachableByOthers(command[0]);
  }
  Pipe in;
  Pipe out;
  Pipe err;
  pid_t child = fork();
  if (child < 0) {
    throwErrno("fork");
  }
  if (child == 0) {
    if (!options.inputPath.empty()) {
      int file = open(options.inputPath.c_str(), O_RDONLY);
      if (file < 0) {
        _exit(127);
      }
      dup2(file, STDIN_FILENO);
    } else {
      dup2(in.read, STDIN_FILENO);
    }
    switch (options.output) {
      case OutputSink::kCaptured:
        dup2(out.write, STDOUT_FILENO);
        break;
      case OutputSink::kFullDevice: {
        int full = open("/dev/full", O_WRONLY);
        if (full < 0) {
          _exit(127);
        }
        dup2(full, STDOUT_FILENO);
        break;
      }
      case OutputSink::kClosed:
        close(STDOUT_FILENO);
        break;
      case OutputSink::kFileAtItsSizeLimit: {
        char name[] = "/tmp/run-program-XXXXXX";
        int file = mkstemp(name);
        if (file < 0 || unlink(name) != 0 || !limitChild(RLIMIT_FSIZE, 1)) {
          _exit(127);
        }
        dup2(file, STDOUT_FILENO);
        break;
      }
      case OutputSink::kReaderGone:
      case OutputSink::kReaderGoneWithSigpipe: {
        int ends[2];
        if (pipe(ends) != 0) {
          _exit(127);
        }
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        break;
      }
    }
    dup2(err.write, STDERR_FILENO);
    signal(SIGPIPE, options.output == OutputSink::kReaderGone ? SIG_IGN : SIG_DFL);
    if (!limitChild(RLIMIT_FSIZE, options.fileSizeLimitBytes) ||
        !limitChild(RLIMIT_AS, options.addressSpaceLimitBytes)) {
      _exit(127);
    }
    // SIGXFSZ stays at its default, which ends a program that does not ignore it.
    signal(SIGXFSZ, SIG_DFL);
    // A program a signal ends leaves no core file in the test's folder.
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) {
      _exit(127);
    }
    if (options.unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      _exit(127);
    }
    if (options.failAllocationsFrom > 0) {
      setenv("LD_PRELOAD", FAILING_NEW_PATH, 1);
      setenv("FAIL_ALLOCATION", std::to_string(options.failAllocationsFrom).c_str(), 1);
    }
    if (!options.language.empty()) {
      unsetenv("LC_ALL");
      unsetenv("LC_CTYPE");
      setenv("LANG", options.language.c_str(), 1);
    }
#ifdef PROGRAM_LAUNCHER
    prepareLauncherEnvironment();
#endif
    std::vector<char*> argv;
    argv.reserve(launched.size() + 1);
    for (const std::string& word : launched) {
      argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in.read);
  close(out.write);
  close(err.write);
  fcntl(in.write, F_SETFL, O_NONBLOCK);

  ProgramRun run;
  size_t written = 0;
  if (input.empty()) {
    closeIfOpen(in.write);
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
  while (out.read >= 0 || err.read >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timedOut = true;
      kill(child, SIGKILL);
      break;
    }
    pollfd watched[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
    const int wait = options.whileRunning ? 1 : static_cast<int>(left.count());
    if (poll(watched, 3, wait) < 0 && errno != EINTR) {
      throwErrno("poll");
    }
    if (options.whileRunning) {
      options.whileRunning(child);
    }
    if (watched[0].revents != 0) {
      drain(out.read, run.out);
    }
    if (watched[1].revents != 0) {
      drain(err.read, run.err);
    }
    if (in.write >= 0 && watched[2].revents != 0) {
      ssize_t sent = write(in.write, input.data() + written, input.size() - written);
      if (sent > 0) {
        written += static_cast<size_t>(sent);
      }
      // A program may exit without reading all of its input.
      if (written == input.size() || (sent < 0 && errno != EAGAIN && errno != EINTR)) {
        closeIfOpen(in.write);
      }
    }
  }
  closeIfOpen(in.write);
  closeIfOpen(out.read);
  closeIfOpen(err.read);
  int status = 0;
  waitpid(child, &status, 0);
  run.exitCode = exitCodeOf(status);
  return run;
}

int exitCodeOf(int status) {
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

bool allocationsCanBeFailed() {
  return addressSpaceCanBeLimited() && !runsWindowsPrograms();
}

bool addressSpaceCanBeLimited() {
#if defined(__SANITIZE_ADDRESS__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return false;
#else
  return true;
#endif
#else
  return true;
#endif
}

std::vector<std::string> launched(std::vector<std::string> command) {
#ifdef PROGRAM_LAUNCHER
  command.insert(command.begin(), PROGRAM_LAUNCHER);
#endif
  return command;
}

bool runsWindowsPrograms() {
#ifdef PROGRAM_LAUNCHER
  return true;
#else
  return false;
#endif
}

namespace {

// Whether the Windows programs under test write in text mode, as the C
// library's streams do unless told otherwise.
bool windowsProgramsWriteText = true;

}  // namespace

void expectTheSameBytesFromWindowsPrograms() {
  windowsProgramsWriteText = false;
}

ProgramRun runProgram(const std::string& program, const RunOptions& options) {
#ifdef PROGRAM_LAUNCHER
  ProgramRun run = runCommand({PROGRAM_LAUNCHER, program}, options);
  if (windowsProgramsWriteText) {
    run.out = fromTextMode(run.out);
    run.err = fromTextMode(run.err);
  }
  return run;
#else
  return runCommand({program}, options);
#endif
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "programs-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throwErrno("mkdtemp");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  if (!file) {
    throw std::runtime_error("cannot write " + path);
  }
}

bool fileExists(const std::string& path) {
  return std::filesystem::exists(path);
}
