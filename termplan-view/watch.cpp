#include "termplan-view/watch.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "console_io/ending_signals.h"
#include "console_io/status.h"
#include "termplan-view/terminal_output.h"
#include "termplan-view/write_view.h"

namespace termplan::view {

namespace {

// The alternate screen, entered and left, and the cursor home with the
// screen cleared.
constexpr char kEnterAlternateScreen[] = "\x1b[?1049h";
constexpr char kLeaveAlternateScreen[] = "\x1b[?1049l";
constexpr char kClearScreen[] = "\x1b[H\x1b[2J";

// The folder and the file name of `path`, as inotify watches a folder and
// names the file an event is about.
struct FolderAndName {
  std::string folder;
  std::string name;
};

FolderAndName splitPath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) {
    return {".", path};
  }
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// A descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) {
      close(descriptor_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// While it lives, the signals that end the watch, and SIGWINCH, wait to be
// read from a signalfd instead of acting; what was blocked before is
// blocked again when it goes.
class WatchedSignals {
 public:
  WatchedSignals() {
    sigemptyset(&watched_);
    // One the program was started to ignore (nohup, a job in the
    // background of a script) stays ignored: blocked, it would be queued
    // to the signalfd all the same.
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
      struct sigaction was {};
      if (sigaction(signal, nullptr, &was) == 0 && was.sa_handler != SIG_IGN) {
        sigaddset(&watched_, signal);
      }
    }
    sigaddset(&watched_, SIGWINCH);
    sigprocmask(SIG_BLOCK, &watched_, &before_);
    descriptor_ = signalfd(-1, &watched_, SFD_CLOEXEC | SFD_NONBLOCK);
  }
  ~WatchedSignals() {
    if (descriptor_ >= 0) {
      close(descriptor_);
    }
    sigprocmask(SIG_SETMASK, &before_, nullptr);
  }
  WatchedSignals(const WatchedSignals&) = delete;
  WatchedSignals& operator=(const WatchedSignals&) = delete;

  int descriptor() const { return descriptor_; }

  // The signals read since the last call: whether one asks to end, and
  // whether the terminal was resized.
  struct Read {
    bool end = false;
    bool resized = false;
  };
  Read read() const {
    Read got;
    signalfd_siginfo info{};
    while (::read(descriptor_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
      if (info.ssi_signo == SIGWINCH) {
        got.resized = true;
      } else {
        got.end = true;
      }
    }
    return got;
  }

 private:
  sigset_t watched_{};
  sigset_t before_{};
  int descriptor_ = -1;
};

// A folder watched for the catalogue's name in it: the catalogue's own, and,
// where the catalogue is a symbolic link, its target's.
struct WatchedName {
  int watch;
  std::string folder;
  std::string name;
};

// What the pending events say: that one was about a watched name, or that a
// watched folder itself went (removed or moved), which leaves nothing to
// watch.
struct Events {
  bool about = false;
  const WatchedName* gone = nullptr;
};

Events readEvents(int descriptor, const std::vector<WatchedName>& watched) {
  alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + 256)];
  Events events;
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got <= 0) {
      return events;
    }
    for (ssize_t at = 0; at < got;) {
      inotify_event event{};
      std::memcpy(&event, buffer + at, sizeof event);
      const char* named = buffer + at + sizeof(inotify_event);
      for (const WatchedName& folder : watched) {
        if (event.wd != folder.watch) {
          continue;
        }
        events.about = events.about || (event.len > 0 && folder.name == named);
        if ((event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0) {
          events.gone = &folder;
        }
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
    }
  }
}

// The folders to watch for `catalogue`: its own, and its target's where it
// is a symbolic link.
std::vector<FolderAndName> foldersOf(const std::string& catalogue) {
  std::vector<FolderAndName> folders = {splitPath(catalogue)};
  struct stat link {};
  if (lstat(catalogue.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char* target = realpath(catalogue.c_str(), nullptr)) {
      folders.push_back(splitPath(target));
      std::free(target);
    }
  }
  return folders;
}

}  // namespace

int watchCatalogue(const ViewOptions& options, console_io::OutputBuffer& standardOutput) {
  const bool onTheTerminal = options.output.empty();
  if (onTheTerminal && isatty(STDOUT_FILENO) == 0) {
    std::cerr << "termplan-view: --watch draws on a terminal: run it on one, or give --output FILE"
              << '\n';
    return 2;
  }
  Descriptor folder(inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
  std::vector<WatchedName> watched;
  for (const FolderAndName& named : foldersOf(options.catalogue)) {
    const int watch = folder.get() < 0
                          ? -1
                          : inotify_add_watch(folder.get(), named.folder.c_str(),
                                              IN_CLOSE_WRITE | IN_MODIFY | IN_MOVED_TO | IN_CREATE |
                                                  IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
    if (watch < 0) {
      std::cerr << "termplan-view: "
                << console_io::Status("cannot watch " + named.folder, console_io::errnoCode(errno))
                       .message()
                << '\n';
      return 1;
    }
    watched.push_back({watch, named.folder, named.name});
  }
  WatchedSignals signals;
  // On the terminal the report shows in the view, unless standard error
  // goes elsewhere; with --output it is told on standard error each time.
  std::ostream untold(nullptr);
  std::ostream& report = onTheTerminal && outputAndErrorShareATerminal() ? untold : std::cerr;
  // The status the watch ends with: the last view's, 0 or 1; a save that an
  // ending signal cancelled leaves the one before, its file whole.
  int status = 0;
  auto draw = [&] {
    if (onTheTerminal) {
      standardOutput << kClearScreen;
    }
    const int drawn =
        writeView(options, standardOutput, report, onTheTerminal ? 0 : kReloadSeconds);
    if (drawn == 0 || !console_io::EndingSignalsHeld::endingSignalWaits()) {
      status = drawn;
    }
    standardOutput.flush();
    std::cerr.flush();
  };
  if (onTheTerminal) {
    standardOutput << kEnterAlternateScreen;
  }
  draw();
  const WatchedName* gone = nullptr;
  for (bool ending = false; !ending && gone == nullptr;) {
    pollfd waits[] = {{folder.get(), POLLIN, 0}, {signals.descriptor(), POLLIN, 0}};
    if (poll(waits, 2, -1) < 0 && errno != EINTR) {
      break;
    }
    WatchedSignals::Read got = signals.read();
    ending = got.end;
    Events events = readEvents(folder.get(), watched);
    const bool changed = events.about;
    gone = events.gone;
    // An editor's save is often several events: the view waits until the
    // catalogue has had none for kSettleMilliseconds. Other files of the
    // folder, a log written beside it, hold nothing back.
    auto quietFrom = std::chrono::steady_clock::now();
    while (changed && !ending && gone == nullptr) {
      const auto left = std::chrono::milliseconds(kSettleMilliseconds) -
                        (std::chrono::steady_clock::now() - quietFrom);
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
      pollfd settle[] = {{folder.get(), POLLIN, 0}, {signals.descriptor(), POLLIN, 0}};
      if (wait <= 0 || poll(settle, 2, static_cast<int>(wait)) <= 0) {
        break;
      }
      got = signals.read();
      ending = got.end;
      events = readEvents(folder.get(), watched);
      gone = events.gone;
      if (events.about) {
        quietFrom = std::chrono::steady_clock::now();
      }
    }
    if (!ending && gone == nullptr && (changed || (got.resized && onTheTerminal))) {
      draw();
    }
  }
  if (onTheTerminal) {
    standardOutput << kLeaveAlternateScreen;
    standardOutput.flush();
  }
  if (gone != nullptr) {
    // The folder holds no catalogue to follow any more: the watch ends, told.
    std::cerr << "termplan-view: "
              << console_io::Status("cannot watch " + gone->folder,
                                    std::make_error_code(std::errc::no_such_file_or_directory))
                     .message()
              << '\n';
    return 1;
  }
  return status;
}

}  // namespace termplan::view
