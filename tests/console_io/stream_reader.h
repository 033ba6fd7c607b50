// What a NumberReader is held against: a stream's formatted int read over the
// same bytes, where the end of the bytes is a failed read when the input is
// scripted to fail there.
#ifndef TESTS_CONSOLE_IO_STREAM_READER_H_
#define TESTS_CONSOLE_IO_STREAM_READER_H_

#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "number_reader.h"

class StreamReader {
 public:
  // `failure`: errno of the read that meets the end of `bytes`, or 0 when the
  // input simply ends there.
  explicit StreamReader(const std::string& bytes, int failure = 0)
      : stream_(bytes), failure_(failure) {}

  // As NumberReader::read. After a failed read it fails the same way again.
  console_io::NumberRead read(int& value) {
    using console_io::NumberRead;
    if (last_ != NumberRead::kValue) {
      return last_;
    }
    // Skipping whitespace first tells the end of the input from a bad token.
    if ((stream_ >> std::ws).eof()) {
      last_ = failure_ != 0 ? NumberRead::kReadError : NumberRead::kEnded;
    } else {
      bool stored = static_cast<bool>(stream_ >> value);
      // A token that runs to the end of the bytes might have gone on.
      if (stream_.eof() && failure_ != 0) {
        last_ = NumberRead::kReadError;
      } else if (!stored) {
        last_ = NumberRead::kNotANumber;
      }
    }
    return last_;
  }

  int errorNumber() const { return last_ == console_io::NumberRead::kReadError ? failure_ : 0; }

 private:
  std::istringstream stream_;
  int failure_;
  console_io::NumberRead last_ = console_io::NumberRead::kValue;
};

// One read's outcome, for comparing readers.
struct Read {
  console_io::NumberRead result;
  int value;  // as stored, or -77 when the read stores nothing
  int error;  // errorNumber() after the read
  bool operator==(const Read& other) const {
    return result == other.result && value == other.value && error == other.error;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Read& read) {
  return out << "{" << static_cast<int>(read.result) << ", " << read.value << ", " << read.error
             << "}";
}

// Every read up to and including the first that fails.
template <typename Reader>
std::vector<Read> readAll(Reader& reader) {
  using console_io::NumberRead;
  std::vector<Read> reads;
  for (;;) {
    int value = -77;
    NumberRead result = reader.read(value);
    bool stored = result == NumberRead::kValue || result == NumberRead::kNotANumber;
    reads.push_back({result, stored ? value : -77, reader.errorNumber()});
    if (result != NumberRead::kValue) {
      return reads;
    }
  }
}

#endif  // TESTS_CONSOLE_IO_STREAM_READER_H_
