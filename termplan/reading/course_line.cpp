/*
 * Turns one catalogue line into a course record, its prerequisite ids and a note of the first
 * field that read badly. A single Fields cursor is passed down through the helpers, so the fields
 * must be read in the order they stand on the line. Each numeric read is checked twice: once to
 * record a fault, once to decide whether the rest of the line can still be read.
 */
#include "termplan/reading/course_line.h"

#include <cassert>
#include <climits>
#include <new>

#include "console_io/integer_scan.h"
#include "termplan/reading/fault_cause.h"
#include "termplan/reading/fields.h"

namespace termplan {

namespace {

// A Vector's size is an int, and the prerequisite index adds the lists up.
constexpr long long kLongestList = INT_MAX / 2;

// Other results let reading go on, even one that noteFault records, since it skips only kWhole.
bool stopsTheLine(FieldNumber read) {
  return read == FieldNumber::kMissing || read == FieldNumber::kNotANumber ||
         read == FieldNumber::kOutOfRange;
}

void readPrerequisites(Fields& fields, Vector<std::string>& prerequisites) {
  long long count = fields.tokensLeft();
  if (count > kLongestList) {
    throw std::bad_alloc();
  }
  Vector<std::string> ids(static_cast<int>(count));
  for (int i = 0; i < ids.size(); ++i) {
    fields.token(ids[i]);
  }
  // Swapped in only once filled, so running out of memory part-way leaves the caller's list empty.
  prerequisites.swap(ids);
}

// The whitespace-delimited field of `line` that starts at `start`.
std::string fieldAt(const std::string& line, std::size_t start) {
  std::size_t end = start;
  while (end < line.size() && !console_io::isSpace(line[end])) {
    ++end;
  }
  return line.substr(start, end - start);
}

// Keeps the first fault of the line.
void noteFault(const std::string& line, const Fields& fields, CourseField field, FieldNumber read,
               ReadFault& fault) {
  // A set fault.field doubles as the mark that a fault is already held: bad hours stay noted even
  // if the semester then fails too.
  if (read == FieldNumber::kWhole || fault.field != CourseField::kNone) {
    return;
  }
  fault.field = field;
  fault.read = read;
  fault.rejected = read == FieldNumber::kMissing ? "" : fieldAt(line, fields.fieldStart());
  findLikelyCause(line, fields.fieldStart(), fault);
}

void readFields(const std::string& line, Fields& fields, Course& course,
                Vector<std::string>& prerequisites, CourseSource& source) {
  fields.token(course.id);
  if (!fields.token(course.name)) {
    noteFault(line, fields, CourseField::kName, FieldNumber::kMissing, source.fault);
    return;
  }
  FieldNumber hours = fields.number(course.hours);
  noteFault(line, fields, CourseField::kHours, hours, source.fault);
  if (stopsTheLine(hours)) {
    return;
  }
  FieldNumber term = fields.number(course.term);
  noteFault(line, fields, CourseField::kTerm, term, source.fault);
  if (stopsTheLine(term)) {
    return;
  }
  readPrerequisites(fields, prerequisites);
}

}  // namespace

void readCourseLine(const std::string& line, Course& course, Vector<std::string>& prerequisites,
                    CourseSource& source) {
  assert(prerequisites.size() == 0 && "readCourseLine: the prerequisite list is not empty");
  Fields fields(line);
  assert(fields.tokensLeft() > 0 && "readCourseLine: the line is blank");
  readFields(line, fields, course, prerequisites, source);
  // Copied before the clamp: a semester of -2 leaves askedTerm at -2 and term at 0.
  source.askedTerm = course.term;
  // The grid has no semester before the first.
  if (course.term < 0) {
    course.term = 0;
  }
}

}  // namespace termplan
