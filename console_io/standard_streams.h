// The process's standard input and output as a ByteSource and a ByteSink.
#ifndef CONSOLE_IO_STANDARD_STREAMS_H_
#define CONSOLE_IO_STANDARD_STREAMS_H_

#include "byte_streams.h"

namespace console_io {

// Reads descriptor 0 as the system gives it: at a terminal (or a Windows
// console) one line at a time, so a program never waits for more than that.
class StandardInput final : public ByteSource {
 public:
  SourceRead read(char* into, std::size_t capacity) override;
};

// Writes descriptor 1 (on Windows through the C library's stream, which keeps
// text mode and turns "\n" into "\r\n").
class StandardOutput final : public ByteSink {
 public:
  int write(const char* bytes, std::size_t count) override;
};

}  // namespace console_io

#endif  // CONSOLE_IO_STANDARD_STREAMS_H_
