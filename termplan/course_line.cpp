/*
 * Reads one catalogue line into a course: id, name, hours, term, then the remaining tokens as
 * prerequisite ids. Reading stops at the first field that is missing or faulty, and the fields
 * after it keep what the caller passed. A negative term becomes 0 even then.
 */
#include "course_line.h"

#include <cassert>
#include <climits>
#include <new>

#include "fields.h"

namespace {

// A Vector's size is an int, and the prerequisite index adds the lists up.
constexpr long long kLongestList = INT_MAX / 2;

bool stopsTheLine(NumberRead read) {
  return read == NumberRead::kMissing || read == NumberRead::kNotANumber ||
         read == NumberRead::kOutOfRange;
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
  // Swapped in once filled, so an allocation that throws above leaves the caller's list empty.
  prerequisites.swap(ids);
}

void readFields(Fields& fields, Course& course, Vector<std::string>& prerequisites) {
  if (!fields.token(course.id) || !fields.token(course.name)) {
    return;
  }
  // Hours precede the term here, the reverse of Course's order.
  if (stopsTheLine(fields.number(course.hours)) || stopsTheLine(fields.number(course.term))) {
    return;
  }
  readPrerequisites(fields, prerequisites);
}

}  // namespace

void readCourseLine(const std::string& line, Course& course, Vector<std::string>& prerequisites) {
  assert(prerequisites.size() == 0 && "readCourseLine: the prerequisite list is not empty");
  Fields fields(line);
  readFields(fields, course, prerequisites);
  // The grid has no semester before the first.
  if (course.term < 0) {
    course.term = 0;
  }
}
