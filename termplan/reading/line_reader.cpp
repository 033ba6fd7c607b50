#include "termplan/reading/line_reader.h"

#include <cerrno>
#include <cstring>

#include "console_io/error_category.h"
#include "console_io/status.h"

namespace termplan {

namespace {

// The reason a catalogue line cannot be read that no system call gives.
enum class LineFault { kTooLong = 1 };

const char* lineFaultWords(LineFault /*fault*/) {
  return "the line is longer than 16 MiB";
}

std::error_code lineTooLong() {
  static const console_io::ReasonCategory<LineFault> category("catalogue line", lineFaultWords);
  return category.code(LineFault::kTooLong);
}

}  // namespace

static_assert(LineReader::kLongestLine == std::size_t{16} << 20,
              "lineTooLong's message names the longest line");

bool LineReader::next(std::string& line) {
  line.clear();
  if (failed()) {
    return false;
  }
  bool started = false;
  for (;;) {
    if (begin_ == end_ && !refill()) {
      // A last line without its '\n' still counts, unless the stream failed in it.
      if (!started || failed()) {
        return false;
      }
      ++lineNumber_;
      return true;
    }
    const char* from = block_ + begin_;
    const void* newline = std::memchr(from, '\n', end_ - begin_);
    if (newline != nullptr) {
      std::size_t length = static_cast<std::size_t>(static_cast<const char*>(newline) - from);
      if (!extend(line, from, length)) {
        return false;
      }
      begin_ += length + 1;
      ++lineNumber_;
      return true;
    }
    if (!extend(line, from, end_ - begin_)) {
      return false;
    }
    begin_ = end_;
    started = true;
  }
}

bool LineReader::extend(std::string& line, const char* from, std::size_t length) {
  if (length > kLongestLine - line.size()) {
    error_ = lineTooLong();
    return false;
  }
  line.append(from, length);
  return true;
}

bool LineReader::refill() {
  begin_ = 0;
  end_ = 0;
  if (failed() || ended_) {
    return false;
  }
  if (!in_) {
    if (in_.bad()) {
      error_ = console_io::errnoCode(EIO);
    }
    return false;
  }
  errno = 0;  // a stream that fails keeps the system's reason, if any, here
  std::streamsize got = 0;
  try {
    // From the buffer itself: a stream's read() hands back nothing of a block
    // whose read fails part-way, and a file's buffer fails by throwing.
    got = in_.rdbuf()->sgetn(block_, static_cast<std::streamsize>(kBlockBytes));
  } catch (...) {
    error_ = console_io::lastSystemError();
    return false;
  }
  ended_ = got == 0;
  end_ = static_cast<std::size_t>(got);
  return end_ > 0;
}

}  // namespace termplan
