// termplan-view: shows a course catalogue's timetable, as termplan plans it,
// as text, a web page or a spreadsheet file.
#include <csignal>
#include <iostream>
#include <new>
#include <optional>
#include <ostream>
#include <string>

#include "console_io/descriptor_sink.h"
#include "console_io/out_of_memory.h"
#include "console_io/output_buffer.h"
#include "console_io/program_streams.h"
#include "console_io/status.h"
#include "termplan-view/program_arguments.h"
#include "termplan-view/spreadsheet_file.h"
#include "termplan-view/terminal_output.h"
#include "termplan-view/view_arguments.h"
#include "termplan-view/watch.h"
#include "termplan-view/write_view.h"
#include "termplan/saving/file_identity.h"
#include "termplan/saving/save_file.h"

namespace termplan::view {
namespace {

constexpr int kStandardOutput = 1;

int view(const ViewOptions& options, console_io::OutputBuffer& standardOutput) {
  if (options.format == ViewFormat::kXlsx && spreadsheetRefusedForTerminal(options)) {
    return 2;
  }
  // As `termplan-view c.txt >> c.txt` would: the view must not go into the
  // catalogue. A device or a FIFO it is read from too (`termplan-view
  // /dev/null >/dev/null`) loses nothing.
  const FileIdentity output = identityOfDescriptor(kStandardOutput);
  if (options.output.empty() && output.regular &&
      output.sameAs(identityOfPath(options.catalogue))) {
    std::cerr << "termplan-view: cannot write the output: "
              << make_error_code(SaveRefusal::kIsTheCatalogue).message() << '\n';
    return 1;
  }
  if (options.watch) {
    return watchCatalogue(options, standardOutput);
  }
  // A view on the terminal that standard error shows too tells the report
  // once, at its end.
  std::ostream untold(nullptr);
  const bool toldInTheView =
      options.output.empty() && showsTheReport(options) && outputAndErrorShareATerminal();
  return writeView(options, standardOutput, toldInTheView ? untold : std::cerr);
}

int run(int argc, char** argv, console_io::OutputBuffer& standardOutput) {
  ViewOptions options;
  if (std::optional<int> status =
          readViewArguments(argc, argv, options, standardOutput, std::cerr)) {
    return *status;
  }
  try {
    return view(options, standardOutput);
  } catch (const std::bad_alloc&) {
    std::cerr << "termplan-view: out of memory" << '\n';
    return 1;
  }
}

}  // namespace
}  // namespace termplan::view

// Memory may already run out before main, in the C++ runtime's own start. An
// object given an init_priority is built before every object without one, in
// whichever file it is.
[[gnu::init_priority(101)]] const console_io::OutOfMemoryToldFromStartUp kOutOfMemoryTold(
    "termplan-view");

int main(int argc, char** argv) {
#ifndef _WIN32
  // SIGPIPE stays as it came: a reader that has gone (`| head`) ends a
  // filter, as it does any other. A file-size limit makes a write fail, told.
  // (Windows has neither: a write to a pipe whose reader has gone fails, told.)
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  // Standard error buffers on its own rather than hand each piece to C's
  // stdio, which nothing here writes through: a catalogue can give a warning
  // for each of a million lines. It is told before the view is written.
  std::ios_base::sync_with_stdio(false);
  std::cerr.unsetf(std::ios_base::unitbuf);
  std::cerr.tie(nullptr);
  // On Windows: binary mode, so that a pipe or a file gets the Linux bytes,
  // and a console shown in UTF-16.
  console_io::useUtf8StandardStreams();
  termplan::view::ProgramArguments arguments(argc, argv);
  console_io::DescriptorSink standardOutput(termplan::view::kStandardOutput);
  console_io::OutputBuffer output(standardOutput);
  int status = termplan::view::run(arguments.count(), arguments.values(), output);
  std::cerr.flush();
  bool written = output.finish("termplan-view", std::cerr, console_io::ReaderGone::kQuiet);
  std::cerr.flush();
  return written ? status : 1;
}
