// The process's standard input and output as a ByteSource and a ByteSink.
#ifndef CONSOLE_IO_STANDARD_STREAMS_H_
#define CONSOLE_IO_STANDARD_STREAMS_H_

#include <string>

#include "console_io/byte_streams.h"
#include "console_io/console_text.h"
#include "console_io/utf16.h"

namespace console_io {

// Reads descriptor 0 as the system gives it: at a terminal (or a Windows
// console) one line at a time, so a program never waits for more than that.
class StandardInput final : public ByteSource {
 public:
  SourceRead read(char* into, std::size_t capacity) override;
};

// Writes descriptor 1. Pipes and files get the texts' GBK bytes. A screen that
// reads UTF-8 gets UTF-8: on POSIX a terminal whose locale's character set is
// UTF-8; on Windows a console, which is written in UTF-16, so the texts read
// right whatever its code page. Elsewhere on Windows the C library's stream
// keeps text mode, turning "\n" into "\r\n".
class StandardOutput final : public ByteSink {
 public:
  StandardOutput();
  std::error_code write(const char* bytes, std::size_t count) override;
  TextForm textForm() const override { return form_; }

 private:
  TextForm form_;
#ifdef _WIN32
  bool console_;
  Utf8ToUtf16 converter_;
  std::u16string units_;
#endif
};

}  // namespace console_io

#endif  // CONSOLE_IO_STANDARD_STREAMS_H_
