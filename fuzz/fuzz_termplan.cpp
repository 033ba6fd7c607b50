// Drives the planner's whole dialogue in a scratch folder, on a catalogue and
// answers the bytes choose: paths that open and paths that do not, the
// catalogue given again as the output, a folder, a missing folder, a device,
// links that dangle or loop, an existing timetable (with a second name, or
// not) to save over, and input that ends or fails; under a file-size limit
// or with one allocation failing, when the bytes say. A run that says it
// saved its timetable must have left exactly that timetable; one that did not
// must have left the old one byte for byte; the catalogue stays untouched and
// no temporary file is left. The timetable, read back by its layout with this
// target's own reading, names in every cell the course the plan's grid holds
// there. The catalogue must load as the loading rules
// written plainly say, and schedule as the scheduling rules written plainly
// say (the grid and every semester); its report must tell each kind of thing
// of a course once and close with the record's tally. Then, cut where the
// bytes say (anywhere in it, past the first block too) by a read that hands
// back the bytes before the failure, it must load as a read error.
//
// A device that takes no byte and a FIFO are answered only where the output
// prompt asks, after an answer that opens a catalogue for sure: as a
// catalogue, /dev/full is an endless line that only runs the fuzzer out of
// memory, and a FIFO waits for a writer for ever, as it would for a person.
//
// The bytes: the first says how many answers follow (bits 0-2), whether the
// answers end in a failed read (bit 3), whether out.txt holds an old
// timetable (bit 4) and has a second name (bit 5), whether a file-size limit
// holds (bit 6) and whether one allocation fails (bit 7); the next two say
// where the catalogue is cut (in 1/65536ths of it; an odd one also makes the
// console a terminal's, its ids, names and paths escaped), the next the size
// limit in 256-byte steps, the next two which allocation fails; then one byte
// an answer, choosing from kAnswers and kOutputAnswers, or from kQuotedOrLong
// on from kQuotedOrLongAnswers; the rest is the catalogue. A terminal's
// console must hold nothing that acts on a terminal.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "console_io/out_of_memory.h"
#include "console_io/shown_text.h"
#include "fuzz/abort_on.h"
#include "fuzz/never_shown.h"
#include "termplan/outcome/placement_record.h"
#include "termplan/outcome/plan.h"
#include "termplan/outcome/report.h"
#include "termplan/path_answer.h"
#include "termplan/planner.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/scheduling/schedule.h"
#include "termplan/tables/course_source.h"
#include "termplan/tables/tables.h"
#include "termplan/timetable.h"
#include "tests/console_io/string_output.h"
#include "tests/support/replaced_new.h"
#include "tests/termplan/catalogue_reference.h"
#include "tests/termplan/dialogue_texts.h"
#include "tests/termplan/failing_stream.h"
#include "tests/termplan/loaded_catalogue.h"
#include "tests/termplan/report_words.h"
#include "tests/termplan/schedule_reference.h"

namespace termplan {

namespace {

namespace fs = std::filesystem;

// Every path a run may name, all in the scratch folder. (A device would serve
// as a catalogue too, and one that never ends is only memory running out.)
const char* const kAnswers[] = {
    "0",         "input.txt",      "missing.txt",     "folder",         "out.txt",
    "out-2.txt", "folder/out.txt", "no/such/out.txt", "catalogue-link", "dangling-link",
    "loop-link", "/dev/null",
};
// Answers that open a catalogue for sure; after one of them every answer is an output path.
const char* const kOpeningAnswers[] = {"0", "input.txt", "catalogue-link", "/dev/null"};

// `token` as readPath gives it: in matching quotes, what is inside them; cut
// to kLongestPath bytes, the quotes then kept.
std::string answerPath(const std::string& token) {
  if (token.size() > kLongestPath) {
    return token.substr(0, kLongestPath);
  }
  const bool quoted =
      token.size() >= 2 && (token[0] == '"' || token[0] == '\'') && token.back() == token[0];
  return quoted ? token.substr(1, token.size() - 2) : token;
}

// The tokens of `answers`, the lines given, as the catalogue prompt reads
// them: one at a time, split at whitespace.
std::vector<std::string> answerTokens(const std::vector<std::string>& answers) {
  std::vector<std::string> tokens;
  for (const std::string& answer : answers) {
    std::istringstream words(answer);
    for (std::string word; words >> word;) {
      tokens.push_back(word);
    }
  }
  return tokens;
}
// Answers for the output prompt alone.
const char* const kOutputAnswers[] = {"/dev/full", "fifo"};
// Answers as a person may type or paste them, chosen by an answer byte from
// kQuotedOrLong on: in quotes (matching, with a space inside, or not closed),
// with a space, with blanks after, and longer than a path (PATH_MAX), a name
// (NAME_MAX) or anything an answer keeps (kLongestPath) may be.
constexpr unsigned kQuotedOrLong = 0xE0;
const std::string kQuotedOrLongAnswers[] = {
    "\"input.txt\"",
    "'out.txt'",
    "\"out-2.txt\"",
    "my plan.txt",
    "\"my plan.txt\"",
    "'unclosed.txt",
    "0  \t ",
    "folder/" + std::string(4200, 'p'),
    std::string(300, 'n'),
    std::string(kLongestPath + 10, 'x'),
    "no\x1b[2Jsuch.txt",
};

// The old timetable the bytes may put at out.txt.
const char kOldTimetable[] = "last term's timetable\n";

// When above 0, the allocation of that number, counted from when it was set
// on this thread, fails; only the dialogue's own allocations are counted.
thread_local long failingAllocation = 0;
thread_local long allocationsCounted = 0;

std::string fileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

fs::path scratch;

void removeScratchFolder() {
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
}

// Removes the scratch folders of fuzzing runs that are gone (a crash skips
// the removal at exit).
void removeLeftScratchFolders(const fs::path& base) {
  const std::string kPrefix = "fuzz-termplan-";
  for (const auto& entry : fs::directory_iterator(base)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(kPrefix, 0) != 0) {
      continue;
    }
    pid_t owner = static_cast<pid_t>(std::atol(name.c_str() + kPrefix.size()));
    if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) {
      std::error_code ignored;
      fs::remove_all(entry.path(), ignored);
    }
  }
}

// The folder every run works in, one for the fuzzing run, made once and
// removed at exit: it holds a folder, links to the catalogue, to nothing and
// to themselves, and the catalogue and timetables of the run before.
void enterScratchFolder() {
  if (!scratch.empty()) {
    return;
  }
  // A file-size limit makes a write fail, as it does in termplan.
  std::signal(SIGXFSZ, SIG_IGN);
  // Memory, where there is a file system in it: every save flushes to the disk.
  fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  removeLeftScratchFolders(base);
  scratch = base / ("fuzz-termplan-" + std::to_string(::getpid()));
  fs::create_directories(scratch / "folder");
  fs::current_path(scratch);
  fs::create_symlink("input.txt", "catalogue-link");
  fs::create_symlink("nowhere/at-all.txt", "dangling-link");
  fs::create_symlink("loop-link", "loop-link");
  ::mkfifo("fifo", 0600);
  std::atexit(removeScratchFolder);
}

// Takes away whatever a run before may have saved, so that every run starts
// from the same folder and its catalogue can only be input.txt.
void clearTimetables() {
  for (const char* name : {"output.txt", "out.txt", "out-2.txt", "missing.txt", "folder/out.txt",
                           "'unclosed.txt", "no\x1b[2Jsuch.txt"}) {
    fs::remove(name);
  }
}

std::string leftoverTemporaryFile() {
  for (const char* folder : {".", "folder"}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename().string().rfind(".termplan-", 0) == 0) {
        return entry.path().string();
      }
    }
  }
  return "";
}

// Makes the allocation numbered `which` (0: none) fail for as long as it lives.
class FailingAllocation {
 public:
  explicit FailingAllocation(long which) {
    allocationsCounted = 0;
    failingAllocation = which;
  }
  ~FailingAllocation() { failingAllocation = 0; }
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
};

// The console as the dialogue writes it, kept in memory: termplan's own
// console takes its bytes without allocating, so keeping them here never
// counts as an allocation or fails one.
class ConsoleKept final : public console_io::ByteSink {
 public:
  std::error_code write(const char* bytes, std::size_t count) override {
    const long failing = failingAllocation;
    failingAllocation = 0;
    bytes_.append(bytes, count);
    failingAllocation = failing;
    return {};
  }
  console_io::TextForm textForm() const override { return console_io::TextForm::kUtf8; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Runs the dialogue on `answers`, allocation number `failing` failing (0:
// none), the console's text in the form `text` says; the exit status, and the
// console's text in `console`.
int runDialogue(std::streambuf& answers, long failing, ProgressText text, std::string& console) {
  std::istream in(&answers);
  ConsoleKept kept;
  std::ostringstream diagnostics;
  int status = 1;
  {
    console_io::OutputBuffer out(kept);
    try {
      FailingAllocation allocation(failing);
      status = runPlanner(in, out, diagnostics, text);
    } catch (const std::bad_alloc&) {
      // Telling it needed memory too; termplan's terminate handler says it then.
    }
  }
  console = kept.bytes();
  return status;
}

// Reads whatever is written to the scratch folder's FIFO while it lives: a
// save to it must find a reader, as at a shell's `cat fifo`.
class FifoReader {
 public:
  FifoReader() : reader_([this] { read(); }) {}
  // Lets a reader still waiting for a writer go, and waits for it.
  ~FifoReader() { finish(); }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  // What was written, once no writer is left.
  const std::string& finish() {
    // A writer's open fails while the reader has yet to reach its own.
    while (reader_.joinable() && !done_) {
      int writer = ::open("fifo", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) {
        ::close(writer);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (reader_.joinable()) {
      reader_.join();
    }
    return bytes_;
  }

 private:
  void read() {
    int fifo = ::open("fifo", O_RDONLY | O_CLOEXEC);
    char block[4096];
    for (ssize_t got; fifo >= 0 && (got = ::read(fifo, block, sizeof block)) > 0;) {
      bytes_.append(block, static_cast<std::size_t>(got));
    }
    if (fifo >= 0) {
      ::close(fifo);
    }
    done_ = true;
  }

  std::string bytes_;
  std::atomic<bool> done_{false};
  std::thread reader_;  // last, so that what it uses exists before it starts
};

// Sets the soft file-size limit to `bytes` (none when 0) for as long as it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limited = before_;
    if (bytes != 0 && (before_.rlim_max == RLIM_INFINITY || bytes <= before_.rlim_max)) {
      limited.rlim_cur = bytes;
    }
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
};

// The catalogue the dialogue opened, or "" when none did: the first answer
// whose attempt the console does not tell as missing, the answers read a
// token at a time as the catalogue prompt reads them, each echoed as `text`
// says. Only the console up to that answer counts: a course's name in the
// progress lines may hold any text.
std::string openedCatalogue(const std::string& console, const std::vector<std::string>& answers,
                            ProgressText text) {
  const std::vector<std::string> tokens = answerTokens(answers);
  std::size_t at = kInputPrompt.size();
  // An answer that never came counts as 0, for the first attempt alone.
  for (std::size_t i = 0; i < std::max<std::size_t>(tokens.size(), 1); ++i) {
    std::string path = i == tokens.size() ? "" : answerPath(tokens[i]);
    const bool byDefault = path.empty() || path == "0";
    if (byDefault) {
      path = "input.txt";
      at += kDefaultNotice.size();
    }
    const std::string missingText =
        "\n" + (text == ProgressText::kEscaped ? console_io::escapedUnsafe(path) : path) +
        "不存在！\n";
    if (at > console.size() || console.compare(at, missingText.size(), missingText) != 0) {
      return path;
    }
    at += missingText.size();
  }
  return "";
}

// The path the console says the timetable was saved at, or "" when it says
// none was. Only what follows the last output prompt counts: a course's name
// in the progress lines may hold any text.
std::string savedPath(const std::string& console) {
  std::size_t at = console.rfind(kOutputPrompt);
  if (at == std::string::npos ||
      console.compare(at + kOutputPrompt.size(), kSavedTo.size(), kSavedTo) != 0) {
    return "";
  }
  at += kOutputPrompt.size() + kSavedTo.size();
  return console.substr(at, console.find('\n', at) - at);
}

// Fuzzing limits memory: running out while loading is told, and that is all it can be.
template <typename Load>
void unlessMemoryRunsOut(Load load) {
  try {
    load();
  } catch (const console_io::OutOfMemory&) {
  }
}

// The number N of a line that starts "第N行：", in `number`; false when it does not start so.
bool lineNumberOf(const std::string& line, long long& number) {
  static const std::string kBefore = "第";
  static const std::string kAfter = "行：";
  if (line.compare(0, kBefore.size(), kBefore) != 0) {
    return false;
  }
  std::size_t at = kBefore.size();
  number = 0;
  const std::size_t digits = at;
  // A catalogue line number has far fewer than 18 digits.
  for (; at < line.size() && at - digits < 18 && line[at] >= '0' && line[at] <= '9'; ++at) {
    number = number * 10 + (line[at] - '0');
  }
  return at > digits && line.compare(at, kAfter.size(), kAfter) == 0;
}

// What is wrong with `report`, told from `record`, or "": a line about a
// course says each kind of thing of it once, and the closing count is the
// record's tally. A line is matched only against the courses of the
// catalogue line it names, each course's opening made once: linear in the
// report and the catalogue.
std::string reportProblem(const std::string& report, const Plan& plan) {
  const int courseNum = plan.catalogue.courseNum;
  const Vector<Course>& courses = plan.catalogue.courses;
  const Vector<CourseSource>& courseSource = plan.catalogue.courseSource;
  const PlacementRecord& record = plan.record;
  // The kinds of line a course has at most one of, by what follows its name.
  static const char* const kOnce[] = {
      " 未能排课（", " 拆开排入：",        " 只排入", " 推迟到", " 的开课学期为",
      " 的周学时为", " 有先修课程未能满足"};
  const std::string kLater = " 推迟到";
  // The courses by their catalogue line.
  std::vector<std::pair<long long, int>> byLine;
  byLine.reserve(static_cast<std::size_t>(courseNum));
  for (int i = 0; i < courseNum; ++i) {
    byLine.emplace_back(courseSource[i].line, i);
  }
  std::sort(byLine.begin(), byLine.end());
  // How a line about course i opens, made when first needed.
  std::vector<std::string> opening(static_cast<std::size_t>(courseNum));
  auto openingOf = [&](int i) -> const std::string& {
    std::string& named = opening[static_cast<std::size_t>(i)];
    if (named.empty()) {
      named = "第" + std::to_string(courseSource[i].line) + "行：" +
              console_io::escapedUnsafe(courses[i].id) + " " +
              console_io::escapedUnsafe(courses[i].name);
    }
    return named;
  };
  std::set<std::pair<int, std::string>> told;
  std::istringstream lines(report);
  std::string last;
  for (std::string line; std::getline(lines, line); last = line) {
    long long number = 0;
    if (!lineNumberOf(line, number)) {
      continue;
    }
    auto first = std::lower_bound(byLine.begin(), byLine.end(), std::make_pair(number, 0));
    for (auto at = first; at != byLine.end() && at->first == number; ++at) {
      const int i = at->second;
      const std::string& named = openingOf(i);
      if (line.compare(0, named.size(), named) != 0) {
        continue;
      }
      for (const char* kind : kOnce) {
        if (line.compare(named.size(), std::strlen(kind), kind) == 0 &&
            !told.insert({i, kind}).second) {
          return "course " + std::to_string(i) + " told twice:" + kind;
        }
      }
    }
  }
  // Every course placed whole in a later semester than asked has its line.
  for (int i = 0; i < courseNum; ++i) {
    const PlacementStatus status = record.courses[i].status;
    const bool later = status == PlacementStatus::kLaterByPrerequisites ||
                       status == PlacementStatus::kLaterForRoom ||
                       status == PlacementStatus::kLaterForRun;
    if (later && told.count({i, kLater}) == 0) {
      return "course " + std::to_string(i) + " went later than asked, untold";
    }
  }
  if (report.empty()) {
    return "";
  }
  int counted[kPlacementStatuses] = {};
  for (int i = 0; i < courseNum; ++i) {
    ++counted[static_cast<int>(record.courses[i].status)];
  }
  auto count = [&counted](PlacementStatus status) { return counted[static_cast<int>(status)]; };
  // The count line as the tests word it, less its line end; what may follow
  // it, the lines the count left out, is not compared.
  std::string close = expected::countLine(
      courseNum, count(PlacementStatus::kPlacedAsAsked),
      {{expected::Status::kLaterByPrerequisites, count(PlacementStatus::kLaterByPrerequisites)},
       {expected::Status::kLaterForRoom, count(PlacementStatus::kLaterForRoom)},
       {expected::Status::kLaterForRun, count(PlacementStatus::kLaterForRun)},
       {expected::Status::kBeforePrerequisite, count(PlacementStatus::kBeforePrerequisite)},
       {expected::Status::kSplit, count(PlacementStatus::kSplit)},
       {expected::Status::kPartlyPlaced, count(PlacementStatus::kPartlyPlaced)},
       {expected::Status::kNotPlaced, count(PlacementStatus::kNotPlaced)},
       {expected::Status::kNotReadWhole, count(PlacementStatus::kNotReadWhole)}});
  close.pop_back();
  if (last.compare(0, close.size(), close) != 0) {
    return "the closing count is not the record's tally: " + last + " instead of " + close;
  }
  return "";
}

// Schedules `catalogue` again outside the dialogue: the grid and semesters
// must be the rules' written plainly, and the report must read as it should.
void checkScheduleAndReport(const std::string& catalogue) {
  try {
    std::istringstream whole(catalogue);
    Plan plan;
    loadedCatalogue(whole, plan.catalogue);
    const int courseNum = plan.catalogue.courseNum;
    long long entries = 0;
    for (int i = 0; i < courseNum; ++i) {
      entries += plan.catalogue.preCourse[i].size();
    }
    // The plain rules take courses times entries; a long catalogue is left to the tests.
    if (static_cast<long long>(courseNum) * (courseNum + entries) <= 4000000) {
      ReferenceSchedule expected = referenceSchedule(plan.catalogue);
      schedulePlan(plan, nullptr);
      abortOn(differenceFromSchedule(plan.schedule, expected));
      std::ostringstream told;
      if (tellFindings(plan.findings.ofTheCourses, plan, told) > 0) {
        tellCount(plan, told);
      }
      abortOn(reportProblem(told.str(), plan));
    }
  } catch (const std::bad_alloc&) {
    // Fuzzing limits memory: running out is told in the dialogue, not here.
  }
}

// What a free cell of the timetable reads, and the bytes a cell is padded to.
const char kFreeText[] = "--------------";
constexpr std::size_t kCellBytes = 20;

// The cell texts of `timetable`, read by its layout, [semester][day][period]
// at semester * 50 + day * 10 + period: eight semesters, each its header
// "第N学期课表", ten period lines of the five days' cells, and an empty line; a
// cell is its text padded with spaces to 20 bytes (a longer text is not cut),
// then a tab. Its text is the course's name and id, or kFreeText. "" in
// `problem` when the layout holds.
std::vector<std::string> timetableCells(const std::string& timetable, std::string& problem) {
  std::vector<std::string> cells(std::size_t{kSemesters} * kDays * kPeriods);
  std::istringstream lines(timetable);
  std::string line;
  auto where = [](int semester, int period) {
    return "semester " + std::to_string(semester + 1) + " period " + std::to_string(period + 1);
  };
  for (int s = 0; s < kSemesters; ++s) {
    if (!std::getline(lines, line) || line != "第" + std::to_string(s + 1) + "学期课表") {
      problem = "semester " + std::to_string(s + 1) + " has no header";
      return cells;
    }
    for (int p = 0; p < kPeriods; ++p) {
      if (!std::getline(lines, line)) {
        problem = where(s, p) + " is missing";
        return cells;
      }
      std::size_t at = 0;
      for (int d = 0; d < kDays; ++d) {
        const std::size_t tab = line.find('\t', at);
        if (tab == std::string::npos) {
          problem = where(s, p) + " has " + std::to_string(d) + " cells";
          return cells;
        }
        std::string text = line.substr(at, tab - at);
        const std::size_t padded = text.size();
        text.erase(text.find_last_not_of(' ') + 1);
        if (text.empty() || padded != std::max(text.size(), kCellBytes)) {
          problem = where(s, p) + " day " + std::to_string(d + 1) + " is not padded to its width";
          return cells;
        }
        cells[(static_cast<std::size_t>(s) * kDays + static_cast<std::size_t>(d)) * kPeriods +
              static_cast<std::size_t>(p)] = text;
        at = tab + 1;
      }
      if (at != line.size()) {
        problem = where(s, p) + " goes on after its fifth cell";
        return cells;
      }
    }
    if (!std::getline(lines, line) || !line.empty()) {
      problem = "semester " + std::to_string(s + 1) + " is not closed by an empty line";
      return cells;
    }
  }
  if (lines.peek() != std::char_traits<char>::eof()) {
    problem = "more follows the eighth semester";
  }
  return cells;
}

// Where the timetable `timetable` parts from the grid of `plan`, or "": each
// cell must name the course the grid holds there, by its name and id, or read
// as free where the grid is. Two courses of the same name and id read alike.
std::string timetableProblem(const std::string& timetable, const Plan& plan) {
  std::string problem;
  std::vector<std::string> cells = timetableCells(timetable, problem);
  const Grid& grid = plan.schedule.courseTable;
  for (int s = 0; s < kSemesters && problem.empty(); ++s) {
    for (int d = 0; d < kDays && problem.empty(); ++d) {
      for (int p = 0; p < kPeriods && problem.empty(); ++p) {
        const int course = grid[s][d][p];
        const std::string expected = course == kFreeCell ? kFreeText
                                                         : plan.catalogue.courses[course].name +
                                                               plan.catalogue.courses[course].id;
        const std::string& read =
            cells[(static_cast<std::size_t>(s) * kDays + static_cast<std::size_t>(d)) * kPeriods +
                  static_cast<std::size_t>(p)];
        if (read != expected) {
          problem = "semester " + std::to_string(s + 1) + " day " + std::to_string(d + 1) +
                    " period " + std::to_string(p + 1) + " reads " + read.substr(0, 40) +
                    " where the grid holds " +
                    (course == kFreeCell ? "no course" : "course " + std::to_string(course));
        }
      }
    }
  }
  return problem.empty() ? "" : "the timetable: " + problem;
}

// The timetable check must fail on a timetable broken on purpose: a small
// plan's, its Monday and Tuesday swapped on every line, a cell's padding cut,
// a course's cell shown free.
void timetableCheckCanFail() {
  static bool checked = false;
  if (checked) {
    return;
  }
  checked = true;
  std::istringstream file("2\nA 甲 3 0\nB 乙 2 0\n");
  Plan plan;
  loadedCatalogue(file, plan.catalogue);
  schedulePlan(plan, nullptr);
  StringOutput written;
  writeTimetable(plan.catalogue, plan.schedule, written.buffer());
  const std::string timetable = written.str();
  abortOn(timetableProblem(timetable, plan));
  std::string swapped;
  std::istringstream lines(timetable);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second != std::string::npos) {
      line = line.substr(first + 1, second - first) + line.substr(0, first + 1) +
             line.substr(second + 1);
    }
    swapped += line + "\n";
  }
  abortOn(timetableProblem(swapped, plan).empty() ? "the timetable check passed two days swapped"
                                                  : "");
  std::string cut = timetable;
  cut.erase(cut.find(" \t"), 1);
  abortOn(timetableProblem(cut, plan).empty() ? "the timetable check passed a cell cut short" : "");
  std::string freed = timetable;
  const std::string course = "甲A";
  freed.replace(freed.find(course), course.size(), std::string(kFreeText).substr(0, course.size()));
  abortOn(timetableProblem(freed, plan).empty() ? "the timetable check passed a course shown free"
                                                : "");
}

// The timetable a fresh plan of `catalogue` gives, as the dialogue must have
// saved it; its cells, read back, must be the plan's grid.
std::string timetableOf(const std::string& catalogue) {
  std::istringstream file(catalogue);
  Plan plan;
  loadedCatalogue(file, plan.catalogue);
  schedulePlan(plan, nullptr);
  StringOutput timetable;
  writeTimetable(plan.catalogue, plan.schedule, timetable.buffer());
  abortOn(timetableProblem(timetable.str(), plan));
  return timetable.str();
}

}  // namespace
}  // namespace termplan

// Counts the allocations while a FailingAllocation lives and fails the one it names.
bool allocationFails() {
  return termplan::failingAllocation > 0 &&
         ++termplan::allocationsCounted == termplan::failingAllocation;
}

namespace termplan {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  enterScratchFolder();
  timetableCheckCanFail();
  std::size_t at = 0;
  auto next = [&]() -> unsigned { return at < size ? data[at++] : 0u; };
  const unsigned control = next();
  const unsigned cutAt = next() << 8 | next();
  const rlim_t sizeLimit = (control & 0x40) != 0 ? rlim_t{next()} * 256 + 1 : 0;
  const long failingCall = (control & 0x80) != 0 ? static_cast<long>(next() << 8 | next()) + 1 : 0;
  std::vector<std::string> answerList;
  std::string answers;
  bool catalogueOpens = false;
  for (unsigned i = control & 7; i > 0 && at < size; --i) {
    const unsigned choice = next();
    const std::size_t outputOnly = choice % (std::size(kAnswers) + std::size(kOutputAnswers));
    if (choice >= kQuotedOrLong) {
      answerList.push_back(
          kQuotedOrLongAnswers[(choice - kQuotedOrLong) % std::size(kQuotedOrLongAnswers)]);
    } else {
      answerList.emplace_back(catalogueOpens && outputOnly >= std::size(kAnswers)
                                  ? kOutputAnswers[outputOnly - std::size(kAnswers)]
                                  : kAnswers[choice % std::size(kAnswers)]);
    }
    answers += answerList.back() + "\n";
    // An answer of one token opens what it names; one of two opens nothing.
    const std::vector<std::string> tokens = answerTokens({answerList.back()});
    catalogueOpens =
        catalogueOpens ||
        (tokens.size() == 1 && std::find(std::begin(kOpeningAnswers), std::end(kOpeningAnswers),
                                         answerPath(tokens[0])) != std::end(kOpeningAnswers));
  }
  // What a terminal gets: the ids, names and paths the console shows escaped.
  const ProgressText text = (cutAt & 1) != 0 ? ProgressText::kEscaped : ProgressText::kAsRead;
  const std::string catalogue(reinterpret_cast<const char*>(data) + at, size - at);

  std::ofstream("input.txt", std::ios::binary | std::ios::trunc) << catalogue;
  clearTimetables();
  fs::remove("out-link.txt");
  if ((control & 0x10) != 0) {
    std::ofstream("out.txt", std::ios::binary) << kOldTimetable;
    if ((control & 0x20) != 0) {
      fs::create_hard_link("out.txt", "out-link.txt");
    }
  }
  FailingAfter failingAnswers(answers);
  std::stringbuf endingAnswers(answers);
  std::string console;
  int status;
  FifoReader fifo;
  {
    FileSizeLimit limit(sizeLimit);
    status = (control & 8) != 0 ? runDialogue(failingAnswers, failingCall, text, console)
                                : runDialogue(endingAnswers, failingCall, text, console);
  }
  // On a terminal, no byte of the catalogue's or of an answer's may act: the
  // console is UTF-8 with no character that is never shown, but the line end
  // and the tab of a progress line.
  if (text == ProgressText::kEscaped) {
    const std::string unsafe = fuzz::unsafeCharacterIn(console, "\n\t");
    abortOn(unsafe.empty() ? "" : "the terminal's console holds " + unsafe);
  }

  std::string saved = savedPath(console);
  // A terminal's console names the file by the message rule.
  for (const std::string& token : answerTokens(answerList)) {
    if (text == ProgressText::kEscaped && console_io::escapedUnsafe(answerPath(token)) == saved) {
      saved = answerPath(token);
    }
  }
  abortOn(saved.empty() == (status == 0) ? "the status and the console disagree on the save" : "");
  if (saved == "0") {
    saved = "output.txt";
  }
  // Every catalogue the dialogue may read is input.txt itself, /dev/null or
  // the old timetable at out.txt.
  const std::string read = openedCatalogue(console, answerList, text);
  std::ostringstream expected;
  if (!saved.empty()) {
    expected << timetableOf(read == "/dev/null" ? std::string()
                            : read == "out.txt" ? std::string(kOldTimetable)
                                                : catalogue);
  }
  const std::string& throughFifo = fifo.finish();
  abortOn(saved == "/dev/full" ? "a device that takes no byte took the timetable" : "");
  if (saved == "fifo") {
    abortOn(throughFifo != expected.str() ? "the FIFO's reader got something else" : "");
  } else if (!saved.empty() && saved != "/dev/null") {
    abortOn(fileBytes(saved) != expected.str() ? "the saved timetable is not the timetable" : "");
  }
  if ((control & 0x10) != 0) {
    // Through either name: replaced whole, or left as it was.
    for (const char* name : {"out.txt", "out-link.txt"}) {
      if (fs::exists(name)) {
        std::string now = fileBytes(name);
        abortOn(now != kOldTimetable && now != expected.str() ? "out.txt was left half written"
                                                              : "");
      }
    }
    if (saved != "out.txt") {
      abortOn(fileBytes("out.txt") != kOldTimetable ? "out.txt changed without a save" : "");
    }
  }
  // Only a catalogue that was read is kept from the save: another run may
  // read /dev/null and save over input.txt.
  if (read == "input.txt" || read == "catalogue-link") {
    abortOn(fileBytes("input.txt") != catalogue ? "the catalogue was written over" : "");
  } else if (saved != "input.txt" && saved != "catalogue-link") {
    abortOn(fileBytes("input.txt") != catalogue ? "input.txt changed without a save" : "");
  }
  std::string leftover = leftoverTemporaryFile();
  abortOn(leftover.empty() ? "" : "a temporary file was left: " + leftover);

  unlessMemoryRunsOut([&catalogue] {
    std::istringstream whole(catalogue);
    Catalogue loaded;
    CatalogueLoad load = loadedCatalogue(whole, loaded);
    std::string told = load == CatalogueLoad::kReadError ? "" : reportOfTheFile(loaded);
    abortOn(differenceFrom(referenceCatalogue(catalogue), loaded, load, told));
  });

  checkScheduleAndReport(catalogue);
  if (saved.empty()) {
    unlessMemoryRunsOut([&catalogue] { timetableOf(catalogue); });
  }

  // A read that fails before the end, at any byte (the two bytes choose it in
  // proportion to the catalogue, so past the first block too), is never taken
  // for the end.
  std::size_t cut = static_cast<std::size_t>(
      (static_cast<unsigned long long>(cutAt) * (catalogue.size() + 1)) >> 16);
  FailingAfter failing(catalogue.substr(0, cut));
  std::istream file(&failing);
  unlessMemoryRunsOut([&file] {
    Catalogue loaded;
    abortOn(loadedCatalogue(file, loaded) != CatalogueLoad::kReadError ? "a failed read loaded"
                                                                       : "");
  });
  return 0;
}

}  // namespace termplan
