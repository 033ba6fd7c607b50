// termplan-view: shows a course catalogue's timetable, as termplan plans it,
// as text, a web page or a spreadsheet file.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#include "console_io/out_of_memory.h"
#include "console_io/output_watch.h"
#include "console_io/status.h"
#include "termplan-view/render_csv.h"
#include "termplan-view/render_html.h"
#include "termplan-view/render_text.h"
#include "termplan-view/render_xlsx.h"
#include "termplan-view/view_arguments.h"
#include "termplan-view/viewed_plan.h"
#include "termplan/saving/file_identity.h"
#include "termplan/saving/save_file.h"

namespace {

constexpr int kDefaultWidth = 100;

// The width of the terminal `descriptor` is, or 0.
int terminalColumns(int descriptor) {
  struct winsize size {};
  return isatty(descriptor) != 0 && ioctl(descriptor, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

// The width of the terminal a pipe on standard output most likely ends at (a
// pager, `| head`): the process's own terminal. 0 when there is none.
int pipedToTerminalColumns() {
  struct stat output {};
  if (fstat(STDOUT_FILENO, &output) != 0 || !S_ISFIFO(output.st_mode)) {
    return 0;
  }
  int terminal = open("/dev/tty", O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (terminal < 0) {
    return 0;
  }
  int columns = terminalColumns(terminal);
  close(terminal);
  return columns;
}

// The columns text should fit: --width, else the terminal's that standard
// output is or is piped to, else COLUMNS (as a shell may give it), else
// kDefaultWidth; never fewer than the grid needs, however narrow the terminal.
int textWidth(const ViewOptions& options) {
  if (options.width > 0) {
    return options.width;
  }
  if (options.output.empty()) {
    int columns = terminalColumns(STDOUT_FILENO);
    if (columns == 0) {
      columns = pipedToTerminalColumns();
    }
    if (columns > 0) {
      return std::max(columns, kMinimumTextWidth);
    }
  }
  const char* columns = std::getenv("COLUMNS");
  if (options.output.empty() && columns != nullptr && *columns != '\0' &&
      std::strspn(columns, "0123456789") == std::strlen(columns) && std::strlen(columns) <= 5) {
    return std::clamp(std::atoi(columns), kMinimumTextWidth, kMaximumTextWidth);
  }
  return kDefaultWidth;
}

void render(const ViewedPlan& plan, const ViewOptions& options, std::ostream& out) {
  switch (options.format) {
    case ViewFormat::kXlsx:
      return;  // written to a file of its own, by writeSpreadsheet
    case ViewFormat::kHtml:
      renderHtml(plan, out);
      return;
    case ViewFormat::kCsv:
      renderCsv(plan, out);
      return;
    case ViewFormat::kText:
      renderText(plan, textWidth(options), out);
      return;
  }
}

// A folder of the system's temporary folder, removed with what it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/termplan-view-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    }
  }
  ~ScratchFolder() {
    if (!path_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(path_, ignored);
    }
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }  // "" when none could be made

 private:
  std::string path_;
};

// The spreadsheet is made whole in a scratch file first (libxlsxwriter writes
// only to a name of its own choosing), then saved as every format is: never
// over the catalogue, and a file replaced whole or not at all.
int writeSpreadsheet(const ViewedPlan& plan, const ViewOptions& options) {
  if (options.output.empty() && isatty(STDOUT_FILENO) != 0) {
    std::cerr << "termplan-view: a spreadsheet file is not for a terminal: give --output "
                 "FILE.xlsx, or send it to a file"
              << '\n';
    return 2;
  }
  ScratchFolder scratch;
  if (scratch.path().empty()) {
    std::cerr << "termplan-view: "
              << console_io::Status("cannot make a temporary folder", console_io::lastSystemError())
                     .message()
              << '\n';
    return 1;
  }
  const std::string made = scratch.path() + "/plan.xlsx";
  console_io::Status written = renderXlsx(plan, made);
  if (!written.ok()) {
    std::cerr << "termplan-view: " << written.message() << '\n';
    return 1;
  }
  auto copy = [&made](std::ostream& out) {
    std::ifstream file(made, std::ios::binary);
    out << file.rdbuf();
  };
  if (options.output.empty()) {
    copy(std::cout);
    return 0;
  }
  console_io::Status save = saveFile(options.output, identityOfPath(options.catalogue), copy);
  if (!save.ok()) {
    std::cerr << "termplan-view: " << save.message() << '\n';
    return 1;
  }
  return 0;
}

int view(const ViewOptions& options) {
  // As `termplan-view c.txt >> c.txt` would: the view must not go into the catalogue.
  if (options.output.empty() &&
      identityOfDescriptor(STDOUT_FILENO).sameAs(identityOfPath(options.catalogue))) {
    std::cerr << "termplan-view: cannot write the output: "
              << make_error_code(SaveRefusal::kIsTheCatalogue).message() << '\n';
    return 1;
  }
  ViewedPlan plan;
  // The page and the text show the warnings too; the spreadsheets leave them on standard error.
  bool keepWarnings = options.format == ViewFormat::kText || options.format == ViewFormat::kHtml;
  console_io::Status planned = planCatalogue(options.catalogue, keepWarnings, std::cerr, plan);
  if (!planned.ok()) {
    std::cerr << "termplan-view: " << planned.message() << '\n';
    return 1;
  }
  plan.onlySemester = options.semester - 1;
  if (options.format == ViewFormat::kXlsx) {
    return writeSpreadsheet(plan, options);
  }
  if (options.output.empty()) {
    render(plan, options, std::cout);
    return 0;
  }
  console_io::Status save =
      saveFile(options.output, identityOfPath(options.catalogue),
               [&plan, &options](std::ostream& file) { render(plan, options, file); });
  if (!save.ok()) {
    std::cerr << "termplan-view: " << save.message() << '\n';
    return 1;
  }
  return 0;
}

int run(int argc, char** argv) {
  ViewOptions options;
  if (std::optional<int> status = readViewArguments(argc, argv, options, std::cout, std::cerr)) {
    return *status;
  }
  try {
    return view(options);
  } catch (const std::bad_alloc&) {
    std::cerr << "termplan-view: out of memory" << '\n';
    return 1;
  }
}

}  // namespace

// The planner's program-wide tables are built before main, in another file,
// and may already find no memory. An object given an init_priority is built
// before every object without one, in whichever file it is.
[[gnu::init_priority(101)]] const console_io::OutOfMemoryToldFromStartUp kOutOfMemoryTold(
    "termplan-view");

int main(int argc, char** argv) {
  // SIGPIPE stays as it came: a reader that has gone (`| head`) ends a
  // filter, as it does any other. A file-size limit makes a write fail, told.
  std::signal(SIGXFSZ, SIG_IGN);
  // The streams buffer on their own rather than hand each piece to C's
  // stdio, which nothing here writes through; a catalogue can give a warning
  // for each of a million lines, and a page a row for each.
  std::ios_base::sync_with_stdio(false);
  std::cerr.unsetf(std::ios_base::unitbuf);
  console_io::OutputWatch output(std::cout);
  int status = run(argc, argv);
  bool written = output.written("termplan-view", std::cerr, console_io::ReaderGone::kQuiet);
  std::cerr.flush();
  return written ? status : 1;
}
