// Reading a line's whitespace-separated fields as a string stream's `>>` reads
// them into strings and ints, without the stream's cost per field.
#ifndef TERMPLAN_FIELDS_H_
#define TERMPLAN_FIELDS_H_

#include <cstddef>
#include <string>

// How a number field was read. After kMissing, kNotANumber and kOutOfRange a
// stream reads nothing more, and neither must the caller.
enum class FieldNumber {
  kMissing,     // only whitespace was left; the value is unchanged
  kWhole,       // an integer that ends its field
  kPartial,     // an integer followed by more of its field, which the next read meets
  kNotANumber,  // the field does not start with an integer; the value is 0
  kOutOfRange,  // an integer beyond 32 bits; the value is the nearest limit
};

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

 private:
  void skipSpace();

  const std::string& line_;
  std::size_t position_ = 0;  // the next byte to read
};

#endif  // TERMPLAN_FIELDS_H_
