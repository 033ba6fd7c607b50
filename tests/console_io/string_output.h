// A buffered output whose bytes are kept in a string, for a test to compare.
#ifndef TESTS_CONSOLE_IO_STRING_OUTPUT_H_
#define TESTS_CONSOLE_IO_STRING_OUTPUT_H_

#include <string>

#include "console_io/output_buffer.h"
#include "console_io/sinks.h"

class StringOutput {
 public:
  console_io::OutputBuffer& buffer() { return buffer_; }
  // Everything written so far.
  const std::string& str() {
    buffer_.flush();
    return bytes_;
  }

 private:
  std::string bytes_;
  console_io::StringSink sink_{bytes_};
  console_io::OutputBuffer buffer_{sink_};
};

#endif  // TESTS_CONSOLE_IO_STRING_OUTPUT_H_
