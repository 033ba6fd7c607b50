#include "catalogue.h"

#include <cassert>
#include <string>
#include <utility>

#include "course_line.h"
#include "fields.h"
#include "line_reader.h"
#include "list.h"
#include "tables.h"

namespace {

// A course line held until the number of courses is known, so that every
// table is sized once instead of grown five slots at a time.
struct NumberedLine {
  long long number;
  std::string text;
};

bool isBlank(const std::string& line) {
  for (char c : line) {
    if (!isFieldSpace(c)) {
      return false;
    }
  }
  return true;
}

// Many editors write a UTF-8 byte-order mark at the start of a file.
void dropByteOrderMark(std::string& firstLine) {
  static const std::string kMark = "\xEF\xBB\xBF";
  if (firstLine.compare(0, kMark.size(), kMark) == 0) {
    firstLine.erase(0, kMark.size());
  }
}

// Reads lines until one is not blank; false when none is left.
bool findCountLine(LineReader& lines, std::string& text) {
  while (lines.next(text)) {
    if (lines.lineNumber() == 1) {
      dropByteOrderMark(text);
    }
    if (!isBlank(text)) {
      return true;
    }
  }
  return false;
}

// Sizes the tables for `count` courses and reads the pending lines into them.
void fillTables(Queue<NumberedLine>& pending, int count) {
  Vector<Course> records(count);
  courses.swap(records);
  Vector<Vector<std::string>> lists(count);
  preCourse.swap(lists);
  courseNum = count;
  for (int i = 0; i < count; ++i) {
    readCourseLine(pending.front().text, courses[i], preCourse[i]);
    pending.pop();
  }
}

}  // namespace

CatalogueLoad loadCatalogue(std::istream& file) {
  assert(courses.size() == 0 && preCourse.size() == 0 && "loadCatalogue: the tables hold courses");
  courseNum = 0;
  LineReader lines(file);
  std::string text;
  if (!findCountLine(lines, text)) {
    return lines.failed() ? CatalogueLoad::kReadError : CatalogueLoad::kCountDiffers;
  }
  int declared = 0;
  NumberRead count = Fields(text).number(declared);
  if (count == NumberRead::kNotANumber || count == NumberRead::kOutOfRange || declared < 0) {
    return CatalogueLoad::kCountDiffers;
  }

  Queue<NumberedLine> pending;
  int loaded = 0;
  while (loaded < declared && lines.next(text)) {
    if (!isBlank(text)) {
      pending.push(NumberedLine{lines.lineNumber(), std::move(text)});
      ++loaded;
    }
  }
  long long courseLines = loaded;
  while (lines.next(text)) {
    if (!isBlank(text)) {
      ++courseLines;
    }
  }
  if (lines.failed()) {
    return CatalogueLoad::kReadError;
  }
  fillTables(pending, loaded);
  return courseLines == declared ? CatalogueLoad::kCountMatches : CatalogueLoad::kCountDiffers;
}
