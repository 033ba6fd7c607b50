// termplan-view: shows a course catalogue's timetable, as termplan plans it,
// as text, a web page or a spreadsheet file.
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <new>
#include <string>

#include "console_io/lost_output.h"
#include "console_io/out_of_memory.h"
#include "termplan-view/render_csv.h"
#include "termplan-view/render_html.h"
#include "termplan-view/render_text.h"
#include "termplan-view/view_arguments.h"
#include "termplan-view/viewed_plan.h"
#include "termplan/saving/file_identity.h"
#include "termplan/saving/save_file.h"

namespace {

constexpr int kDefaultWidth = 100;

// The columns text should fit: --width, else the terminal's, else kDefaultWidth.
int textWidth(const ViewOptions& options) {
  if (options.width > 0) {
    return options.width;
  }
  struct winsize size {};
  if (options.output.empty() && isatty(STDOUT_FILENO) != 0 &&
      ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
  return kDefaultWidth;
}

void render(const ViewedPlan& plan, const ViewOptions& options, std::ostream& out) {
  switch (options.format) {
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

int view(const ViewOptions& options) {
  ViewedPlan plan;
  std::string failure;
  // Only the page shows the warnings; text and CSV leave them on standard error.
  bool keepWarnings = options.format == ViewFormat::kHtml;
  if (!planCatalogue(options.catalogue, keepWarnings, std::cerr, plan, failure)) {
    std::cerr << "termplan-view: " << failure << '\n';
    return 1;
  }
  if (options.output.empty()) {
    render(plan, options, std::cout);
    std::cout.flush();
    if (!std::cout) {
      console_io::tellLostOutput("termplan-view", 0, std::cerr);
      return 1;
    }
    return 0;
  }
  SaveResult save =
      saveFile(options.output, identityOfPath(options.catalogue),
               [&plan, &options](std::ostream& file) { render(plan, options, file); });
  if (!save) {
    std::cerr << "termplan-view: cannot write " << options.output << ": " << save.reason << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

// The planner's program-wide tables are built before main, in another file,
// and may already find no memory. An object given an init_priority is built
// before every object without one, in whichever file it is.
[[gnu::init_priority(101)]] const console_io::OutOfMemoryToldFromStartUp kOutOfMemoryTold(
    "termplan-view");

int main(int argc, char** argv) {
  // A reader that has gone makes the write fail, told at the end.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // The streams buffer on their own rather than hand each piece to C's
  // stdio, which nothing here writes through; a catalogue can give a warning
  // for each of a million lines, and a page a row for each.
  std::ios_base::sync_with_stdio(false);
  std::cerr.unsetf(std::ios_base::unitbuf);
  ViewOptions options;
  int status = readViewArguments(argc, argv, options, std::cout, std::cerr);
  if (status >= 0) {
    return status;
  }
  try {
    return view(options);
  } catch (const std::bad_alloc&) {
    std::cerr << "termplan-view: out of memory" << '\n';
    return 1;
  }
}
