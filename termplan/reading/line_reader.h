// Reading a stream as numbered lines, in blocks.
#ifndef TERMPLAN_READING_LINE_READER_H_
#define TERMPLAN_READING_LINE_READER_H_

#include <cstddef>
#include <istream>
#include <string>
#include <system_error>

namespace termplan {

// A line comes whole or not at all: memory running out while one is read
// throws std::bad_alloc rather than handing over part of it, and a stream that
// fails mid-line, or a line longer than kLongestLine, ends the reading with
// failed() set.
class LineReader {
 public:
  // The most bytes a line may hold before its '\n' (a CR that ends it
  // included): far past any course a person writes, and past the 11 MB of one
  // with a million prerequisites, while an endless line (/dev/zero) fails in
  // bounded memory.
  static constexpr std::size_t kLongestLine = std::size_t{16} << 20;

  explicit LineReader(std::istream& in) : in_(in) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Reads the next line into `line`, without its '\n'. False at the end of the
  // stream or once reading failed.
  bool next(std::string& line);
  // True when reading stopped because the stream failed or a line was too
  // long, not because the stream ended.
  bool failed() const { return static_cast<bool>(error_); }
  // Why reading failed, once failed(): the stream's reason, or "the line is
  // longer than 16 MiB" for the line after lineNumber().
  const std::error_code& error() const { return error_; }
  // The 1-based number of the line last read; 0 before the first.
  long long lineNumber() const { return lineNumber_; }

 private:
  static constexpr std::size_t kBlockBytes = 1 << 16;

  // Reads the next block; false when none is left.
  bool refill();
  // Adds `length` bytes from `from` to `line`; false, with error_ set, when
  // they would make it longer than kLongestLine.
  bool extend(std::string& line, const char* from, std::size_t length);

  std::istream& in_;
  // Invariants: block_[begin_, end_) is read from the stream and not yet handed out.
  char block_[kBlockBytes];
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::error_code error_;  // set once the stream fails or a line is too long
  bool ended_ = false;     // the stream's buffer gave no more bytes
  long long lineNumber_ = 0;
};

}  // namespace termplan

#endif  // TERMPLAN_READING_LINE_READER_H_
