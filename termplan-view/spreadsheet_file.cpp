#include "termplan-view/spreadsheet_file.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "console_io/status.h"
#include "termplan-view/render_xlsx.h"
#include "termplan-view/terminal_output.h"
#include "termplan/saving/file_identity.h"
#include "termplan/saving/save_file.h"

namespace {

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

}  // namespace

bool spreadsheetRefusedForTerminal(const ViewOptions& options) {
  if (!reachesTerminal(options.output)) {
    return false;
  }
  std::cerr << "termplan-view: a spreadsheet file is not for a terminal: give --output "
               "FILE.xlsx, or send it to a file"
            << '\n';
  return true;
}

// The spreadsheet is made whole in a scratch file first (libxlsxwriter writes
// only to a name of its own choosing), then saved as every format is: never
// over the catalogue, and a file replaced whole or not at all.
int writeSpreadsheet(const ViewedPlan& plan, const ViewOptions& options) {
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
