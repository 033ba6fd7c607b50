// What a NumberReader is held against: a stream's formatted int read over the
// same bytes, where the end of the bytes is a failed read when the input is
// scripted to fail there.
#ifndef TESTS_CONSOLE_IO_STREAM_READER_H_
#define TESTS_CONSOLE_IO_STREAM_READER_H_

#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "console_io/number_reader.h"

class StreamReader {
 public:
  // `failure`: errno of the read that meets the end of `bytes`, or 0 when the
  // input simply ends there.
  // A UTF-8 byte-order mark at the very start of `bytes` is skipped.
  explicit StreamReader(const std::string& bytes, int failure = 0)
      : bytes_(bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes),
        stream_(bytes_),
        failure_(failure) {}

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
      auto start = static_cast<std::size_t>(stream_.tellg());
      bool stored = static_cast<bool>(stream_ >> value);
      // A token that runs to the end of the bytes might have gone on, unless
      // it is already beyond any 32-bit integer.
      if (stream_.eof() && failure_ != 0 && !moreDigitsThanAnyInt(bytes_.substr(start))) {
        last_ = NumberRead::kReadError;
      } else if (!stored) {
        last_ = NumberRead::kNotANumber;
        std::size_t end = bytes_.find_first_of(" \t\n\v\f\r", start);
        token_ = bytes_.substr(start, end == std::string::npos ? std::string::npos : end - start);
      }
    }
    return last_;
  }

  std::error_code error() const {
    return {last_ == console_io::NumberRead::kReadError ? failure_ : 0, std::system_category()};
  }

  // The quoted token a program must tell after the last read, when it
  // failed on a token that is not a number; "" otherwise.
  std::string toldToken() const {
    return last_ == console_io::NumberRead::kNotANumber ? quotedFailedToken() : "";
  }

  // As NumberReader::quotedFailedToken.
  std::string quotedFailedToken() const {
    std::string quoted = "\"";
    for (std::size_t i = 0; i < token_.size() && i < 32; ++i) {
      auto byte = static_cast<unsigned char>(token_[i]);
      if (byte == '"' || byte == '\\') {
        quoted += std::string("\\") + static_cast<char>(byte);
      } else if (byte >= 0x20 && byte < 0x7F) {
        quoted += static_cast<char>(byte);
      } else {
        static const char kHex[] = "0123456789ABCDEF";
        quoted += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
      }
    }
    return quoted + (token_.size() > 32 ? "...\"" : "\"");
  }

 private:
  // Whether `number`, a sign and digits, has more than ten digits after its
  // leading zeros: more than 2147483648 has.
  static bool moreDigitsThanAnyInt(const std::string& number) {
    std::size_t digits = number.find_first_not_of("+-");
    std::size_t significant = number.find_first_not_of('0', digits);
    return significant != std::string::npos && number.size() - significant > 10;
  }

  std::string bytes_;
  std::istringstream stream_;
  int failure_;
  console_io::NumberRead last_ = console_io::NumberRead::kValue;
  std::string token_;  // the token a failed read stopped at
};

// One read's outcome, for comparing readers.
struct Read {
  console_io::NumberRead result;
  int value;          // as stored, or -77 when the read stores nothing
  int error;          // errorNumber() after a kReadError, else 0
  std::string token;  // quotedFailedToken() after kNotANumber, else ""
  bool operator==(const Read& other) const {
    return result == other.result && value == other.value && error == other.error &&
           token == other.token;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Read& read) {
  return out << "{" << static_cast<int>(read.result) << ", " << read.value << ", " << read.error
             << ", " << read.token << "}";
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
    // errorNumber() says why after kReadError, and nothing is promised of it otherwise.
    int error = result == NumberRead::kReadError ? reader.error().value() : 0;
    reads.push_back({result, stored ? value : -77, error,
                     result == NumberRead::kNotANumber ? reader.quotedFailedToken() : ""});
    if (result != NumberRead::kValue) {
      return reads;
    }
  }
}

#endif  // TESTS_CONSOLE_IO_STREAM_READER_H_
