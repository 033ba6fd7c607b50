// Reading the whitespace-separated 32-bit integers of standard input, telling
// apart the reasons a read can fail.
#ifndef HEAPMERGE_NUMBER_READER_H_
#define HEAPMERGE_NUMBER_READER_H_

#include <istream>

enum class NumberRead {
  kValue,      // a number was stored
  kEnded,      // only whitespace was left
  kNotANumber, // the next token is not a 32-bit integer
  kReadError,  // the input could not be read; errno says why
};

// Skips whitespace and reads one number into `value`, as a formatted int read does.
NumberRead readNumber(std::istream& in, int& value);

#endif  // HEAPMERGE_NUMBER_READER_H_
