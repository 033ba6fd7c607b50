#include "catalogue.h"

#include <cassert>
#include <limits>
#include <sstream>
#include <string>

#include "tables.h"

namespace {

bool isBlank(const std::string& line) {
  return line.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// Fields are read in turn until one fails; a failed number reads as 0 (or as the
// nearest 32-bit limit when out of range) and stops the line, so its prerequisites
// are not recorded.
void parseCourseLine(const std::string& line, Course& course, Vector<std::string>& prerequisites) {
  std::istringstream fields(line);
  fields >> course.id >> course.name >> course.hours >> course.term;
  while (!fields.eof()) {
    std::string id;
    if (!(fields >> id)) {
      break;
    }
    prerequisites.push_back(id);
  }
  // The grid has no semester before the first.
  if (course.term < 0) {
    course.term = 0;
  }
}

// Skips a UTF-8 byte-order mark at the start of `file`, which many editors write;
// anything else is left unread.
void skipByteOrderMark(std::istream& file) {
  static const char kMark[] = "\xEF\xBB\xBF";
  int matched = 0;
  while (matched < 3 && file.peek() == std::char_traits<char>::to_int_type(kMark[matched])) {
    file.get();
    ++matched;
  }
  if (matched < 3) {
    for (; matched > 0; --matched) {
      file.unget();
    }
  }
}

// True when a non-blank line remains.
bool hasMoreCourseLines(std::istream& file) {
  std::string line;
  while (std::getline(file, line)) {
    if (!isBlank(line)) {
      return true;
    }
  }
  return false;
}

}  // namespace

CatalogueLoad loadCatalogue(std::istream& file) {
  assert(courses.size() == 0 && preCourse.size() == 0 && "loadCatalogue: the tables hold courses");
  courseNum = 0;
  skipByteOrderMark(file);
  int declared = 0;
  if (!(file >> declared) || declared < 0) {
    return file.bad() ? CatalogueLoad::kReadError : CatalogueLoad::kCountDiffers;
  }
  file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');

  int loaded = 0;
  std::string line;
  while (loaded < declared && std::getline(file, line)) {
    if (isBlank(line)) {
      continue;
    }
    Course course;
    Vector<std::string> prerequisites;
    parseCourseLine(line, course, prerequisites);
    courses.push_back(course);
    preCourse.push_back(prerequisites);
    ++loaded;
  }
  courseNum = loaded;
  bool moreLines = hasMoreCourseLines(file);
  // A failed read (or a line too long for memory) stops getline as the end of the file would.
  if (file.bad()) {
    return CatalogueLoad::kReadError;
  }
  return loaded == declared && !moreLines ? CatalogueLoad::kCountMatches
                                          : CatalogueLoad::kCountDiffers;
}
