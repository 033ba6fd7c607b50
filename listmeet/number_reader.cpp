#include "number_reader.h"

NumberRead readNumber(std::istream& in, int& value) {
  // Skipping whitespace first tells the end of the input from a bad last token.
  in >> std::ws;
  if (in.bad()) {
    return NumberRead::kReadError;
  }
  if (in.eof()) {
    return NumberRead::kEnded;
  }
  if (in >> value) {
    return NumberRead::kValue;
  }
  return in.bad() ? NumberRead::kReadError : NumberRead::kNotANumber;
}
