#include "course_line.h"

#include <cassert>
#include <climits>
#include <new>

#include "fields.h"

namespace {

// A Vector's size is an int, and the prerequisite index adds the lists up.
constexpr long long kLongestList = INT_MAX / 2;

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
  prerequisites.swap(ids);
}

void tellNumber(FieldNumber read, const char* field, long long line, Warnings& warnings) {
  switch (read) {
    case FieldNumber::kWhole:
      return;
    case FieldNumber::kMissing:
      warnings.aboutLine(line) << "缺少" << field << '\n';
      return;
    case FieldNumber::kPartial:
    case FieldNumber::kNotANumber:
      warnings.aboutLine(line) << field << "不是整数" << '\n';
      return;
    case FieldNumber::kOutOfRange:
      warnings.aboutLine(line) << field << "超出范围" << '\n';
      return;
  }
}

void readFields(Fields& fields, long long line, Course& course, Vector<std::string>& prerequisites,
                Warnings& warnings) {
  fields.token(course.id);
  if (!fields.token(course.name)) {
    warnings.aboutLine(line) << "缺少课程名" << '\n';
    return;
  }
  FieldNumber hours = fields.number(course.hours);
  tellNumber(hours, "周学时", line, warnings);
  if (stopsTheLine(hours)) {
    return;
  }
  FieldNumber term = fields.number(course.term);
  // Hours that run into the next field leave the semester only their rest,
  // which the user never wrote as a semester.
  if (hours == FieldNumber::kWhole) {
    tellNumber(term, "开课学期", line, warnings);
  }
  if (stopsTheLine(term)) {
    return;
  }
  if (course.term < 0) {
    warnings.aboutLine(line) << "开课学期为负数，按0读取" << '\n';
  }
  readPrerequisites(fields, prerequisites);
}

}  // namespace

void readCourseLine(const std::string& line, long long number, Course& course,
                    Vector<std::string>& prerequisites, Warnings& warnings) {
  assert(prerequisites.size() == 0 && "readCourseLine: the prerequisite list is not empty");
  Fields fields(line);
  assert(fields.tokensLeft() > 0 && "readCourseLine: the line is blank");
  readFields(fields, number, course, prerequisites, warnings);
  // The grid has no semester before the first.
  if (course.term < 0) {
    course.term = 0;
  }
}
