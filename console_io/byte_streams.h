// Where the console library's bytes come from and where they go: the programs
// read standard input and write standard output, while tests and fuzzers feed
// and take bytes in memory, cut into blocks and failing where they choose.
#ifndef CONSOLE_IO_BYTE_STREAMS_H_
#define CONSOLE_IO_BYTE_STREAMS_H_

#include <cstddef>
#include <system_error>

#include "console_io/console_text.h"

namespace console_io {

// What one ByteSource::read gave.
struct SourceRead {
  std::size_t bytes;      // bytes stored; 0 at the end of the input and after a failure
  std::error_code error;  // why a read failed; none otherwise
};

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Stores up to `capacity` bytes at `into`, waiting until there is at least
  // one or the input has ended or failed.
  // REQUIRES: capacity > 0.
  virtual SourceRead read(char* into, std::size_t capacity) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all `count` bytes; returns no error, or why the write failed.
  virtual std::error_code write(const char* bytes, std::size_t count) = 0;
  // The form the programs' texts must take here.
  virtual TextForm textForm() const { return TextForm::kGbk; }
};

}  // namespace console_io

#endif  // CONSOLE_IO_BYTE_STREAMS_H_
