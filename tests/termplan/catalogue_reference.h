// What loadCatalogue is held against: the catalogue's loading rules written
// plainly, with std::getline and a string stream's `>>`, for a catalogue that
// reads to its end. Slow and obviously right; it shares no code with the
// planner's reader.
#ifndef TESTS_TERMPLAN_CATALOGUE_REFERENCE_H_
#define TESTS_TERMPLAN_CATALOGUE_REFERENCE_H_

#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "console_io/quoted.h"
#include "termplan/reading/fields.h"
#include "termplan/tables/tables.h"
#include "tests/termplan/loaded_catalogue.h"
#include "tests/termplan/report_words.h"

namespace termplan {

// A stream's `>>` into an int, with its outcome named as Fields::number names it.
inline FieldNumber streamNumber(std::istringstream& stream, int& value) {
  if ((stream >> std::ws).eof()) {
    return FieldNumber::kMissing;
  }
  if (!(stream >> value)) {
    return value == 0 ? FieldNumber::kNotANumber : FieldNumber::kOutOfRange;
  }
  int next = stream.peek();
  bool endsField = next == std::char_traits<char>::eof() ||
                   std::isspace(static_cast<char>(next), std::locale::classic());
  return endsField ? FieldNumber::kWhole : FieldNumber::kPartial;
}

inline bool stopsTheStream(FieldNumber read) {
  return read == FieldNumber::kMissing || read == FieldNumber::kNotANumber ||
         read == FieldNumber::kOutOfRange;
}

struct ReferenceCourse {
  Course course;
  std::vector<std::string> prerequisites;
  long long line = 0;
  int askedTerm = 0;
  CourseField faultField = CourseField::kNone;
  FieldNumber faultRead = FieldNumber::kWhole;
  std::string rejected;
};

struct ReferenceCatalogue {
  CatalogueLoad load = CatalogueLoad::kCountDiffers;
  std::vector<ReferenceCourse> courses;
  std::string warnings;  // as loadCatalogue tells them
};

namespace catalogue_reference {

inline bool blank(const std::string& line) {
  std::istringstream fields(line);
  std::string token;
  return !(fields >> token);
}

// The whitespace-delimited token of `text` from `start`.
inline std::string tokenFrom(const std::string& text, std::streampos start) {
  std::istringstream rest(text.substr(static_cast<std::size_t>(start)));
  std::string token;
  rest >> token;
  return token;
}

// Keeps the first fault of a line: its field, how it read and the field as written.
inline void noteFault(ReferenceCourse& read, CourseField field, FieldNumber how,
                      const std::string& rejected) {
  if (how != FieldNumber::kWhole && read.faultField == CourseField::kNone) {
    read.faultField = field;
    read.faultRead = how;
    read.rejected = how == FieldNumber::kMissing ? "" : rejected;
  }
}

// id name hours semester [prerequisite id ...]; a field missing or not a
// number ends the line.
inline ReferenceCourse readCourse(const std::string& text, long long line) {
  ReferenceCourse read;
  read.line = line;
  Course& course = read.course;
  std::istringstream fields(text);
  fields >> course.id;
  if (!(fields >> course.name)) {
    noteFault(read, CourseField::kName, FieldNumber::kMissing, "");
    return read;
  }
  fields >> std::ws;
  std::streampos hoursStart = fields.tellg();
  FieldNumber hours = streamNumber(fields, course.hours);
  noteFault(read, CourseField::kHours, hours,
            hours == FieldNumber::kMissing ? "" : tokenFrom(text, hoursStart));
  if (!stopsTheStream(hours)) {
    fields >> std::ws;
    std::streampos termStart = fields.tellg();
    FieldNumber term = streamNumber(fields, course.term);
    noteFault(read, CourseField::kTerm, term,
              term == FieldNumber::kMissing ? "" : tokenFrom(text, termStart));
    if (!stopsTheStream(term)) {
      for (std::string id; fields >> id;) {
        read.prerequisites.push_back(id);
      }
    }
  }
  read.askedTerm = course.term;
  if (course.term < 0) {
    course.term = 0;
  }
  return read;
}

// Whether `text` is UTF-8: each character one byte below 0x80, or a lead
// byte and its continuation bytes making a code point that needs them all,
// no surrogate and none past U+10FFFF.
inline bool utf8(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    unsigned lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80       ? 1
                         : lead >> 5 == 6  ? 2
                         : lead >> 4 == 14 ? 3
                         : lead >> 3 == 30 ? 4
                                           : 0;
    if (length == 0 || at + length > text.size()) {
      return false;
    }
    unsigned long codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      unsigned next = static_cast<unsigned char>(text[at + k]);
      if (next >> 6 != 2) {
        return false;
      }
      codePoint = codePoint << 6 | (next & 0x3F);
    }
    const unsigned long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kLeast[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) ||
        codePoint > 0x10FFFF) {
      return false;
    }
    at += length;
  }
  return true;
}

// Whether `text` is GBK: bytes below 0x80 alone, else a lead byte from 0x81 to
// 0xFE and a trail byte from 0x40 to 0xFE other than 0x7F.
inline bool gbk(const std::string& text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    unsigned lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      continue;
    }
    if (lead < 0x81 || lead > 0xFE || at + 1 == text.size()) {
      return false;
    }
    unsigned trail = static_cast<unsigned char>(text[++at]);
    if (trail < 0x40 || trail > 0xFE || trail == 0x7F) {
      return false;
    }
  }
  return true;
}

// What the warnings say first of a file whose `lines` are not all UTF-8.
inline std::string encodingNotice(const std::vector<std::string>& lines) {
  bool allUtf8 = true;
  bool allGbk = true;
  for (const std::string& line : lines) {
    allUtf8 = allUtf8 && utf8(line);
    allGbk = allGbk && gbk(line);
  }
  if (allUtf8) {
    return "";
  }
  return allGbk ? expected::readsAsGbk() : expected::notUtf8();
}

// What the warnings say next of a file with a carriage return followed, on
// its line, by something other than whitespace: at the first such line, that
// the lines seem separated by CR alone.
inline std::string lineEndsNotice(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::size_t carriageReturn = lines[i].find('\r');
    if (carriageReturn != std::string::npos && !blank(lines[i].substr(carriageReturn + 1))) {
      return expected::loneCarriageReturn(static_cast<long long>(i) + 1);
    }
  }
  return "";
}

}  // namespace catalogue_reference

inline ReferenceCatalogue referenceCatalogue(const std::string& bytes) {
  using catalogue_reference::blank;
  ReferenceCatalogue result;
  std::ostringstream warnings;
  std::vector<std::string> lines;
  std::istringstream file(bytes);
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  while (!lines.empty() && lines[0].compare(0, 3, "\xEF\xBB\xBF") == 0) {
    lines[0].erase(0, 3);
  }
  warnings << catalogue_reference::encodingNotice(lines);
  warnings << catalogue_reference::lineEndsNotice(lines);
  std::size_t countLine = 0;
  while (countLine < lines.size() && blank(lines[countLine])) {
    ++countLine;
  }
  if (countLine == lines.size()) {
    warnings << expected::noCount();
    result.warnings = warnings.str();
    return result;
  }
  const long long countNumber = static_cast<long long>(countLine) + 1;
  std::istringstream countFields(lines[countLine]);
  int declared = 0;
  FieldNumber count = streamNumber(countFields, declared);
  // The count's first field, shown as every quoted field of a warning is
  // (escaped, cut when long) less the quotation marks the words add; what it
  // likely means is the fault causes' to tell, and is not compared here.
  std::string first;
  std::istringstream(lines[countLine]) >> first;
  const std::string marked = console_io::quoted(first);
  const std::size_t marks = expected::quoted("").size();
  const std::string shown = marked.substr(marks / 2, marked.size() - marks);
  const std::string problem = count == FieldNumber::kNotANumber ? expected::countNotAnInteger(shown)
                              : count == FieldNumber::kOutOfRange ? expected::countOutOfRange(shown)
                              : declared < 0                      ? expected::countNegative()
                                                                  : "";
  if (!problem.empty()) {
    warnings << expected::countUnusable(countNumber, problem);
    result.warnings = warnings.str();
    return result;
  }
  std::vector<std::size_t> courseLines;
  for (std::size_t i = countLine + 1; i < lines.size(); ++i) {
    if (!blank(lines[i])) {
      courseLines.push_back(i);
    }
  }
  const long long found = static_cast<long long>(courseLines.size());
  if (count == FieldNumber::kPartial) {
    warnings << expected::countReadInPart(countNumber, declared);
  }
  if (found != declared) {
    warnings << expected::countDiffers(countNumber, declared, found);
  }
  for (std::size_t i = 0; i < courseLines.size() && i < static_cast<std::size_t>(declared); ++i) {
    long long number = static_cast<long long>(courseLines[i]) + 1;
    result.courses.push_back(catalogue_reference::readCourse(lines[courseLines[i]], number));
  }
  result.load = found == declared ? CatalogueLoad::kCountMatches : CatalogueLoad::kCountDiffers;
  result.warnings = warnings.str();
  return result;
}

// Whether `warnings` are `expected`, but for the likely cause in brackets
// that a count which could not be used may have before the words that
// nothing was read (expected::kNothingRead).
inline bool sameAllowingCountCause(const std::string& warnings, const std::string& expected) {
  if (warnings == expected) {
    return true;
  }
  const std::string kEnd = std::string(termplan::expected::kNothingRead) + "\n";
  std::size_t end = expected.find(kEnd);
  if (end == std::string::npos) {
    return false;
  }
  const std::string head = expected.substr(0, end);
  const std::string tail = expected.substr(end);
  if (warnings.size() < head.size() + tail.size() || warnings.compare(0, head.size(), head) != 0 ||
      warnings.compare(warnings.size() - tail.size(), tail.size(), tail) != 0) {
    return false;
  }
  const std::string cause =
      warnings.substr(head.size(), warnings.size() - head.size() - tail.size());
  const std::string kOpen = "（";
  const std::string kClose = "）";
  return cause.size() >= kOpen.size() + kClose.size() &&
         cause.compare(0, kOpen.size(), kOpen) == 0 &&
         cause.compare(cause.size() - kClose.size(), kClose.size(), kClose) == 0;
}

// Where the tables and what loadCatalogue gave part from `expected`, or ""
// where they agree.
inline std::string differenceFrom(const ReferenceCatalogue& expected, const Catalogue& catalogue,
                                  CatalogueLoad load, const std::string& warnings) {
  const int courseNum = catalogue.courseNum;
  const Vector<Course>& courses = catalogue.courses;
  const Vector<Vector<std::string>>& preCourse = catalogue.preCourse;
  const Vector<CourseSource>& courseSource = catalogue.courseSource;
  if (load != expected.load) {
    return "the load's outcome differs";
  }
  if (!sameAllowingCountCause(warnings, expected.warnings)) {
    return "the warnings differ:\n" + warnings + "instead of\n" + expected.warnings;
  }
  if (courseNum != static_cast<int>(expected.courses.size()) || courses.size() != courseNum ||
      preCourse.size() != courseNum || courseSource.size() != courseNum) {
    return "the number of courses differs";
  }
  for (int i = 0; i < courseNum; ++i) {
    const ReferenceCourse& want = expected.courses[static_cast<std::size_t>(i)];
    const Course& got = courses[i];
    std::string which = "course " + std::to_string(i) + " ";
    if (got.id != want.course.id || got.name != want.course.name) {
      return which + "has another id or name";
    }
    if (got.hours != want.course.hours || got.term != want.course.term) {
      return which + "has other periods or another semester";
    }
    const CourseSource& source = courseSource[i];
    if (source.line != want.line) {
      return which + "has another line number";
    }
    if (source.askedTerm != want.askedTerm) {
      return which + "has another semester as read";
    }
    if (source.fault.field != want.faultField || source.fault.read != want.faultRead ||
        source.fault.rejected != want.rejected) {
      return which + "has another fault";
    }
    if (preCourse[i].size() != static_cast<int>(want.prerequisites.size())) {
      return which + "has another number of prerequisites";
    }
    for (int p = 0; p < preCourse[i].size(); ++p) {
      if (preCourse[i][p] != want.prerequisites[static_cast<std::size_t>(p)]) {
        return which + "has another prerequisite " + std::to_string(p);
      }
    }
  }
  return "";
}

}  // namespace termplan

#endif  // TESTS_TERMPLAN_CATALOGUE_REFERENCE_H_
