#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>

#include "console_io/descriptor_sink.h"
#include "console_io/program_streams.h"

namespace console_io {

namespace {

// std::cerr's bytes, buffered until the program flushes them, then written
// whole through a DescriptorSink.
class SinkBuffer final : public std::streambuf {
 public:
  explicit SinkBuffer(int descriptor) : sink_(descriptor) { setp(buffer_, buffer_ + kSize); }

 protected:
  int_type overflow(int_type next) override {
    if (sync() != 0) {
      return traits_type::eof();
    }
    if (!traits_type::eq_int_type(next, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(next);
      pbump(1);
    }
    return traits_type::not_eof(next);
  }
  int sync() override {
    const std::size_t count = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_, buffer_ + kSize);
    return count == 0 || !sink_.write(buffer_, count) ? 0 : -1;
  }

 private:
  static constexpr std::size_t kSize = 4096;
  DescriptorSink sink_;
  char buffer_[kSize];
};

// Appends the UTF-8 of `codePoint`.
void appendUtf8(char32_t codePoint, std::string& bytes) {
  if (codePoint < 0x80) {
    bytes += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    bytes += static_cast<char>(0xC0 | (codePoint >> 6));
    bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    bytes += static_cast<char>(0xE0 | (codePoint >> 12));
    bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (codePoint >> 18));
    bytes += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// A console read a line at a time in UTF-16, given as UTF-8: what a person
// typed reaches the program whatever the console's code page.
class ConsoleInputBuffer final : public std::streambuf {
 public:
  explicit ConsoleInputBuffer(HANDLE console) : console_(console) {}

 protected:
  int_type underflow() override {
    // Called once what the last line gave is used up.
    do {
      readLine();
    } while (!ended_ && line_.empty());
    if (line_.empty()) {
      return traits_type::eof();
    }
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  // Reads what the console gives, one line or part of one.
  void readLine() {
    line_.clear();
    wchar_t units[1024];
    DWORD got = 0;
    if (!ReadConsoleW(console_, units, 1024, &got, nullptr) || got == 0) {
      ended_ = true;
      return;
    }
    if (atLineStart_ && units[0] == 0x1A) {
      ended_ = true;
      return;
    }
    for (DWORD at = 0; at < got; ++at) {
      char32_t unit = static_cast<char16_t>(units[at]);
      if (unit >= 0xD800 && unit < 0xDC00) {
        if (at + 1 < got && units[at + 1] >= 0xDC00 && units[at + 1] < 0xE000) {
          char32_t low = static_cast<char16_t>(units[++at]);
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        } else {
          unit = 0xFFFD;
        }
      } else if (unit >= 0xDC00 && unit < 0xE000) {
        unit = 0xFFFD;
      }
      // Enter gives "\r\n"; a terminal's line ends with "\n" alone.
      if (unit == U'\r' && at + 1 < got && units[at + 1] == L'\n') {
        continue;
      }
      appendUtf8(unit, line_);
    }
    atLineStart_ = !line_.empty() && line_.back() == '\n';
  }

  HANDLE console_;
  std::string line_;
  bool ended_ = false;
  bool atLineStart_ = true;
};

}  // namespace

void useUtf8StandardStreams() {
  for (int descriptor : {0, 1, 2}) {
    _setmode(descriptor, _O_BINARY);
  }
  static SinkBuffer errorBuffer(2);
  std::cerr.rdbuf(&errorBuffer);
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (input != INVALID_HANDLE_VALUE && GetConsoleMode(input, &mode) != 0) {
    static ConsoleInputBuffer consoleInput(input);
    std::cin.rdbuf(&consoleInput);
  }
}

bool isScreen(int descriptor) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace console_io
