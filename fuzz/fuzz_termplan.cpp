// Drives the planner's whole dialogue in a scratch folder, on a catalogue and
// answers the bytes choose: paths that open and paths that do not, the
// catalogue given again as the output, a folder, a missing folder, and
// input that ends or fails. A run that says it saved its timetable
// must have left exactly that timetable, the catalogue untouched and no
// temporary file. The catalogue must load as the loading rules written
// plainly say; then, cut where the bytes say by a read that fails, it must
// load as a read error.
//
// The bytes: the first says how many answers follow (bits 0-2), whether the
// answers end in a failed read (bit 3) and where the catalogue is cut for the
// second part (bits 4-7, in sixteenths); then one byte an answer, choosing
// from kAnswers; the rest is the catalogue.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "abort_on.h"
#include "catalogue.h"
#include "catalogue_reference.h"
#include "dialogue_texts.h"
#include "failing_stream.h"
#include "planner.h"
#include "tables.h"
#include "timetable.h"

namespace {

namespace fs = std::filesystem;

// Every path a run may name, all in the scratch folder. (A device would serve
// as a catalogue too, and one that never ends is only memory running out.)
const char* const kAnswers[] = {
    "0",       "input.txt",      "missing.txt",     "folder",
    "out.txt", "folder/out.txt", "no/such/out.txt", "catalogue-link",
};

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

// The folder every run works in, made once and removed at exit: it holds a
// folder and a link to the catalogue, and the catalogue and timetables of the
// run before.
void enterScratchFolder() {
  if (!scratch.empty()) {
    return;
  }
  // Memory, where there is a file system in it: every save flushes to the disk.
  fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  scratch = base / ("fuzz-termplan-" + std::to_string(::getpid()));
  fs::create_directories(scratch / "folder");
  fs::current_path(scratch);
  fs::create_symlink("input.txt", "catalogue-link");
  std::atexit(removeScratchFolder);
}

// Takes away whatever a run before may have saved, so that every run starts
// from the same folder and its catalogue can only be input.txt.
void clearTimetables() {
  for (const char* name : {"output.txt", "out.txt", "missing.txt", "folder/out.txt"}) {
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

// Runs the dialogue on `answers`; the exit status, and the console's text in `console`.
int runDialogue(std::streambuf& answers, std::string& console) {
  std::istream in(&answers);
  std::ostringstream out;
  std::ostringstream diagnostics;
  int status = runPlanner(in, out, diagnostics);
  console = out.str();
  return status;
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
  } catch (const CatalogueOutOfMemory&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  enterScratchFolder();
  std::size_t at = 0;
  std::uint8_t control = at < size ? data[at++] : 0;
  std::string answers;
  for (int i = control & 7; i > 0 && at < size; --i) {
    answers += std::string(kAnswers[data[at++] % std::size(kAnswers)]) + "\n";
  }
  const std::string catalogue(reinterpret_cast<const char*>(data) + at, size - at);

  std::ofstream("input.txt", std::ios::binary | std::ios::trunc) << catalogue;
  clearTimetables();
  resetTables();
  FailingAfter failingAnswers(answers);
  std::stringbuf endingAnswers(answers);
  std::string console;
  int status = (control & 8) != 0 ? runDialogue(failingAnswers, console)
                                  : runDialogue(endingAnswers, console);

  std::string saved = savedPath(console);
  abortOn(saved.empty() == (status == 0) ? "the status and the console disagree on the save" : "");
  if (!saved.empty()) {
    if (saved == "0") {
      saved = "output.txt";
    }
    std::ostringstream expected;
    writeTimetable(expected);
    abortOn(fileBytes(saved) != expected.str() ? "the saved timetable is not the timetable" : "");
  }
  abortOn(fileBytes("input.txt") != catalogue ? "the catalogue was written over" : "");
  std::string leftover = leftoverTemporaryFile();
  abortOn(leftover.empty() ? "" : "a temporary file was left: " + leftover);

  resetTables();
  unlessMemoryRunsOut([&catalogue] {
    std::istringstream whole(catalogue);
    std::ostringstream told;
    Warnings warnings(told);
    CatalogueLoad load = loadCatalogue(whole, warnings);
    abortOn(differenceFrom(referenceCatalogue(catalogue), load, told.str()));
  });

  // A read that fails before the end is never taken for the end.
  std::size_t cut = catalogue.size() * (control >> 4) / 16;
  if (cut < catalogue.size()) {
    resetTables();
    FailingAfter failing(catalogue.substr(0, cut));
    std::istream file(&failing);
    unlessMemoryRunsOut([&file] {
      abortOn(loadCatalogue(file) != CatalogueLoad::kReadError ? "a failed read loaded" : "");
    });
  }
  resetTables();
  return 0;
}
