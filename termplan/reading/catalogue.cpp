#include "termplan/reading/catalogue.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <new>
#include <string>
#include <utility>

#include "console_io/console_text.h"
#include "console_io/integer_scan.h"
#include "console_io/out_of_memory.h"
#include "termplan/containers/list.h"
#include "termplan/reading/course_line.h"
#include "termplan/reading/encoding_check.h"
#include "termplan/reading/fault_cause.h"
#include "termplan/reading/fields.h"
#include "termplan/reading/line_ends.h"
#include "termplan/reading/line_reader.h"
#include "termplan/tables/tables.h"

namespace termplan {

namespace {

// How far a catalogue read, before its status is told.
enum class ReadOutcome { kCountMatches, kCountDiffers, kReadError };

// A course line held until the number of courses is known, so that every
// table is sized once instead of grown five slots at a time.
struct NumberedLine {
  long long number;
  std::string text;
};

// What every line of the file is watched for, told once the file is read.
struct FileChecks {
  EncodingCheck encoding;
  LineEndCheck lineEnds;

  void look(const std::string& line, long long number) {
    encoding.look(line);
    lineEnds.look(line, number);
  }
};

bool isBlank(const std::string& line) {
  return std::all_of(line.begin(), line.end(), console_io::isSpace);
}

// Many editors write a UTF-8 byte-order mark at the start of a file, and a
// tool that adds one to a file that has one makes two.
void dropByteOrderMarks(std::string& firstLine) {
  const std::string_view kMark = console_io::kUtf8ByteOrderMark;
  std::size_t marks = 0;
  while (firstLine.compare(marks, kMark.size(), kMark) == 0) {
    marks += kMark.size();
  }
  firstLine.erase(0, marks);
}

// Reads lines until one is not blank; false when none is left.
bool findCountLine(LineReader& lines, std::string& text, FileChecks& checks) {
  while (lines.next(text)) {
    if (lines.lineNumber() == 1) {
      dropByteOrderMarks(text);
    }
    checks.look(text, lines.lineNumber());
    if (!isBlank(text)) {
      return true;
    }
  }
  return false;
}

// Sizes the tables for `count` courses and reads the pending lines into them,
// keeping in `parsing` the line in hand (0 while none is).
void fillTables(Queue<NumberedLine>& pending, int count, Catalogue& catalogue, long long& parsing) {
  parsing = 0;
  Vector<Course> records(count);
  catalogue.courses.swap(records);
  Vector<Vector<std::string>> lists(count);
  catalogue.preCourse.swap(lists);
  Vector<CourseSource> sources(count);
  catalogue.courseSource.swap(sources);
  catalogue.courseNum = count;
  for (int i = 0; i < count; ++i) {
    const NumberedLine& line = pending.front();
    parsing = line.number;
    catalogue.courseSource[i].line = line.number;
    readCourseLine(line.text, catalogue.courses[i], catalogue.preCourse[i],
                   catalogue.courseSource[i]);
    pending.pop();
  }
}

// Whether a count cannot be used.
bool unusableCount(FieldNumber read, int declared) {
  return read == FieldNumber::kNotANumber || read == FieldNumber::kOutOfRange || declared < 0;
}

// The line of a course past the count, as the views list it.
LineLeftOut leftOut(long long number, const std::string& text) {
  LineLeftOut line;
  line.line = number;
  Fields fields(text);
  fields.token(line.id);
  fields.token(line.name);
  return line;
}

// Reads the lines after those loaded, keeping each course line in `left`;
// returns how many it kept.
int readLeftOut(LineReader& lines, FileChecks& checks, Queue<LineLeftOut>& left) {
  std::string text;
  int kept = 0;
  while (lines.next(text)) {
    checks.look(text, lines.lineNumber());
    if (!isBlank(text)) {
      if (kept == INT_MAX) {
        throw std::bad_alloc();  // more lines than any table can count
      }
      left.push(leftOut(lines.lineNumber(), text));
      ++kept;
    }
  }
  return kept;
}

// Notes what the whole file's lines showed: its encoding and its line ends.
void noteFileChecks(const FileChecks& checks, CatalogueNotes& notes) {
  notes.notUtf8 = checks.encoding.notUtf8();
  notes.readsAsGbk = checks.encoding.readsAsGbk();
  notes.loneCarriageReturn = checks.lineEnds.firstLoneCarriageReturn();
}

// The `count` lines the count left out, moved into the notes in one sizing.
void keepLeftOut(Queue<LineLeftOut>& left, int count, CatalogueNotes& notes) {
  Vector<LineLeftOut> kept(count);
  for (int i = 0; i < kept.size(); ++i) {
    kept[i] = std::move(left.front());
    left.pop();
  }
  notes.leftOut.swap(kept);
}

// Reads the count and the course lines, then fills the tables; `parsing` is
// as fillTables keeps it, and -1 while lines are still being read.
ReadOutcome readCatalogue(LineReader& lines, Catalogue& catalogue, long long& parsing) {
  CatalogueNotes& notes = catalogue.notes;
  std::string text;
  FileChecks checks;
  if (!findCountLine(lines, text, checks)) {
    if (lines.failed()) {
      return ReadOutcome::kReadError;
    }
    noteFileChecks(checks, notes);
    notes.countUsable = false;
    return ReadOutcome::kCountDiffers;
  }
  notes.countLine = lines.lineNumber();
  int declared = 0;
  FieldNumber count = Fields(text).number(declared);
  notes.countRead = count;
  notes.declared = declared;
  Queue<LineLeftOut> left;
  if (unusableCount(count, declared)) {
    // Nothing is loaded, but a file that cannot be read to its end is still a read error.
    int leftCount = readLeftOut(lines, checks, left);
    if (lines.failed()) {
      return ReadOutcome::kReadError;
    }
    noteFileChecks(checks, notes);
    notes.countUsable = false;
    if (count == FieldNumber::kNotANumber || count == FieldNumber::kOutOfRange) {
      notes.countFault = countFaultOf(text, count);
    }
    notes.courseLines = leftCount;
    keepLeftOut(left, leftCount, notes);
    return ReadOutcome::kCountDiffers;
  }

  Queue<NumberedLine> pending;
  int loaded = 0;
  while (loaded < declared && lines.next(text)) {
    checks.look(text, lines.lineNumber());
    if (!isBlank(text)) {
      pending.push(NumberedLine{lines.lineNumber(), std::move(text)});
      ++loaded;
    }
  }
  int leftCount = readLeftOut(lines, checks, left);
  long long courseLines = static_cast<long long>(loaded) + leftCount;
  if (lines.failed()) {
    return ReadOutcome::kReadError;
  }
  noteFileChecks(checks, notes);
  notes.courseLines = courseLines;
  keepLeftOut(left, leftCount, notes);
  fillTables(pending, loaded, catalogue, parsing);
  return courseLines == declared ? ReadOutcome::kCountMatches : ReadOutcome::kCountDiffers;
}

}  // namespace

console_io::Status loadCatalogue(std::istream& file, Catalogue& catalogue, bool* countMatches) {
  assert(catalogue.courseNum == 0 && catalogue.courses.size() == 0 &&
         "loadCatalogue: the catalogue holds courses");
  LineReader lines(file);
  long long parsing = -1;
  try {
    ReadOutcome load = readCatalogue(lines, catalogue, parsing);
    if (countMatches != nullptr) {
      *countMatches = load == ReadOutcome::kCountMatches;
    }
    if (load == ReadOutcome::kReadError) {
      return console_io::Status("at line " + std::to_string(lines.lineNumber() + 1), lines.error());
    }
    return {};
  } catch (const std::bad_alloc&) {
    throw console_io::OutOfMemory(" reading the catalogue",
                                  parsing < 0 ? lines.lineNumber() + 1 : parsing);
  }
}

}  // namespace termplan
