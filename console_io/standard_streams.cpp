#include "console_io/standard_streams.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "console_io/status.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <langinfo.h>
#include <unistd.h>

#include "console_io/write_all.h"
#endif

namespace console_io {

namespace {

#ifndef _WIN32
// The user's locale says what the terminal shows. It is consulted for this
// alone: the program's own locale stays the "C" it started with.
bool userLocaleIsUtf8() {
  std::string before = std::setlocale(LC_CTYPE, nullptr);
  bool utf8 = false;
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    const char* codeset = nl_langinfo(CODESET);
    utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
  }
  std::setlocale(LC_CTYPE, before.c_str());
  return utf8;
}
#endif

}  // namespace

SourceRead StandardInput::read(char* into, std::size_t capacity) {
#ifdef _WIN32
  // _read, unlike fread, returns after one line at a console, and keeps text mode.
  unsigned asked = capacity < INT_MAX ? static_cast<unsigned>(capacity) : INT_MAX;
  errno = 0;  // _read may fail without setting it
  int got = _read(0, into, asked);
#else
  ssize_t got;
  do {
    got = ::read(STDIN_FILENO, into, capacity);
  } while (got < 0 && errno == EINTR);
#endif
  if (got < 0) {
    return SourceRead{0, errnoCode(errno != 0 ? errno : EIO)};
  }
  return SourceRead{static_cast<std::size_t>(got), {}};
}

#ifdef _WIN32

StandardOutput::StandardOutput() {
  DWORD mode;
  console_ = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
  form_ = console_ ? TextForm::kUtf8 : TextForm::kGbk;
}

std::error_code StandardOutput::write(const char* bytes, std::size_t count) {
  if (!console_) {
    errno = 0;  // the C library's stream may fail without setting it
    if (std::fwrite(bytes, 1, count, stdout) != count || std::fflush(stdout) != 0) {
      return errnoCode(errno != 0 ? errno : EIO);
    }
    return {};
  }
  units_.clear();
  converter_.convert(std::string_view(bytes, count), units_);
  HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  const char16_t* next = units_.data();
  std::size_t left = units_.size();
  while (left > 0) {
    DWORD asked = left < 0x8000 ? static_cast<DWORD>(left) : 0x8000;
    DWORD written = 0;
    if (!WriteConsoleW(console, reinterpret_cast<const wchar_t*>(next), asked, &written, nullptr) ||
        written == 0) {
      return errnoCode(EIO);
    }
    next += written;
    left -= written;
  }
  return {};
}

#else

StandardOutput::StandardOutput()
    : form_(isatty(STDOUT_FILENO) != 0 && userLocaleIsUtf8() ? TextForm::kUtf8 : TextForm::kGbk) {}

std::error_code StandardOutput::write(const char* bytes, std::size_t count) {
  return writeAll(STDOUT_FILENO, bytes, count);
}

#endif

}  // namespace console_io
