// Reading a line's whitespace-separated fields as a string stream's `>>` reads
// them into strings and ints, without the stream's cost per field.
#ifndef TERMPLAN_READING_FIELDS_H_
#define TERMPLAN_READING_FIELDS_H_

#include <cstddef>
#include <string>

#include "termplan/tables/course_source.h"

namespace termplan {

class Fields {
 public:
  // `line` must outlive this reader.
  explicit Fields(const std::string& line) : line_(line) {}

  // The next whitespace-delimited token; false when only whitespace is left.
  bool token(std::string& text);
  // An integer by the rule of console_io::IntegerDigits, stopping at the first
  // byte that is not a digit.
  FieldNumber number(int& value);
  // The number of tokens left, in one pass over the rest of the line.
  long long tokensLeft() const;
  // Where the field last read by token() or number() starts in the line.
  std::size_t fieldStart() const { return fieldStart_; }

 private:
  void skipSpace();

  const std::string& line_;
  std::size_t position_ = 0;  // the next byte to read
  std::size_t fieldStart_ = 0;
};

}  // namespace termplan

#endif  // TERMPLAN_READING_FIELDS_H_
