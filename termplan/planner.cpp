#include "termplan/planner.h"

#include <cerrno>
#include <fstream>
#include <new>
#include <string>

#include "console_io/ending_signals.h"
#include "console_io/out_of_memory.h"
#include "console_io/shown_text.h"
#include "console_io/status.h"
#include "termplan/outcome/placement_record.h"
#include "termplan/outcome/plan.h"
#include "termplan/outcome/report.h"
#include "termplan/path_answer.h"
#include "termplan/reading/catalogue_file.h"
#include "termplan/saving/file_identity.h"
#include "termplan/saving/save_file.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/scheduling/schedule.h"
#include "termplan/tables/tables.h"
#include "termplan/timetable.h"

namespace termplan {

namespace {

const char kDefaultCatalogue[] = "input.txt";
const char kDefaultTimetable[] = "output.txt";
const char kOutputPrompt[] = "请输入输出文件位置(输入0存储到默认位置): ";

// Writes a path the console is told of as `text` says the progress lines show
// a catalogue's text: a file name can hold a terminal's controls as well.
void echoPath(console_io::OutputBuffer& out, const std::string& path, ProgressText text) {
  if (text == ProgressText::kEscaped) {
    console_io::appendEscapedUnsafe(out.text(), path);
    out.spill();
  } else {
    out << path;
  }
}

// Reads the next answer, the console told everything before it.
PathAnswer readAnswer(std::istream& in, console_io::OutputBuffer& out, std::string& path) {
  out.flush();
  return readPath(in, path);
}

// Tells `line` on `err` after what the console was told, as one screen shows them.
void tell(console_io::OutputBuffer& out, std::ostream& err, const std::string& line) {
  out.flush();
  err << "termplan: " << line << '\n' << std::flush;
}

// Asks for catalogue paths until one opens, and says in `path` which; false
// when standard input ends first.
bool openCatalogue(std::istream& in, console_io::OutputBuffer& out, std::ostream& err,
                   ProgressText text, std::ifstream& catalogue, std::string& path,
                   FileIdentity& identity) {
  out << "请输入读取文件的位置(输入0读取默认文件):";
  for (bool firstAttempt = true;; firstAttempt = false) {
    PathAnswer answer = readAnswer(in, out, path);
    if (answer == PathAnswer::kEnded && !firstAttempt) {
      return false;
    }
    // An empty path means input ended before the first answer.
    if (path.empty() || path == "0") {
      out << "读取默认文件" << kDefaultCatalogue;
      path = kDefaultCatalogue;
    }
    // Any reason it cannot be read counts as missing.
    if (answer != PathAnswer::kTooLong && openCatalogueFile(catalogue, path).ok()) {
      identity = identityOfPath(path);
      return true;
    }
    out << '\n';
    echoPath(out, path, text);
    out << "不存在！" << '\n';
    // The rest of the answer is tried as the next path, as a token read
    // takes it; that the first word was tried alone is said beside it.
    if (answer != PathAnswer::kEnded && moreFollowsOnTheLine(in)) {
      tell(out, err,
           console_io::Status("cannot open " + path, make_error_code(AnswerRefusal::kHoldsASpace))
               .message());
    }
  }
}

// Asks for output paths until the timetable is saved, saying on `err` why each
// path could not be written; false when standard input ends first. An answer
// with more after it on its line is refused whole: `my plan.txt` must not
// replace `my`.
bool askAndSaveTimetable(std::istream& in, console_io::OutputBuffer& out, std::ostream& err,
                         ProgressText text, const Plan& planned, const FileIdentity& catalogue) {
  out << kOutputPrompt;
  for (;;) {
    std::string path;
    PathAnswer answer = readAnswer(in, out, path);
    if (answer == PathAnswer::kEnded) {
      return false;
    }
    std::string wholeAnswer = path;
    const bool holdsASpace = takeMoreOnTheLine(in, wholeAnswer);
    if (path == "0" && !holdsASpace) {
      path = kDefaultTimetable;
    }
    // A timetable sent to the console must come after what the console was told.
    out.flush();
    console_io::Status save;
    {
      // A signal that ends the run either cancels the save or, once the
      // timetable is saved, waits until the console has been told so.
      console_io::EndingSignalsHeld held;
      if (holdsASpace) {
        save = cannotWrite(wholeAnswer, AnswerRefusal::kHoldsASpace);
      } else if (answer == PathAnswer::kTooLong) {
        save = cannotWrite(path, console_io::errnoCode(ENAMETOOLONG));
      } else {
        save = saveTimetable(path, planned.catalogue, planned.schedule, catalogue);
      }
      if (save.ok()) {
        out << "已存储至";
        echoPath(out, path, text);
        out << '\n';
        out.flush();
        return true;
      }
    }
    out << '\n';
    echoPath(out, path, text);
    out << "无法写入！" << '\n';
    tell(out, err, save.message());
    out << kOutputPrompt;
  }
}

int plan(std::istream& in, console_io::OutputBuffer& out, std::ostream& err, ProgressText text) {
  std::ifstream catalogue;
  std::string cataloguePath;
  FileIdentity catalogueIdentity;
  if (!openCatalogue(in, out, err, text, catalogue, cataloguePath, catalogueIdentity)) {
    tell(out, err, "输入已结束，未能打开课程文件");
    return 1;
  }
  bool countMatches = false;
  Plan planned;
  console_io::Status read =
      loadCatalogueFile(catalogue, cataloguePath, planned.catalogue, &countMatches);
  catalogue.close();
  if (!read.ok()) {
    tell(out, err, read.message());
    return 1;
  }
  findInTheFile(planned);
  out.flush();
  long long told = tellFindings(planned.findings.ofTheFile, planned, err);
  // Standard error may be buffered: what it was told shows before what
  // follows on the console.
  err.flush();
  if (!countMatches) {
    out << "课程总数有误，请检查数据" << '\n';
  }

  console_io::inStep(" while scheduling", [&] {
    schedulePlan(planned, &out, text);
    out.flush();
    told += tellFindings(planned.findings.ofTheCourses, planned, err);
    if (told > 0) {
      tellCount(planned, err);
    }
    err.flush();
  });

  if (!console_io::inStep(" while saving the timetable", [&] {
        return askAndSaveTimetable(in, out, err, text, planned, catalogueIdentity);
      })) {
    tell(out, err, "输入已结束，课表未保存");
    return 1;
  }
  in.clear();
  in.ignore(1024, '\n');
  out << '\n' << "Enter to Exit";
  out.flush();
  in.get();
  return 0;
}

}  // namespace

int runPlanner(std::istream& in, console_io::OutputBuffer& out, std::ostream& err,
               ProgressText text) {
  try {
    return plan(in, out, err, text);
  } catch (const console_io::OutOfMemory& failure) {
    out.flush();
    failure.tell("termplan", err);
  } catch (const std::bad_alloc&) {
    out.flush();
    err << "termplan: out of memory" << '\n';
  }
  return 1;
}

}  // namespace termplan
