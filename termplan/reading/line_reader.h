// Reading a stream as numbered lines, in blocks.
#ifndef TERMPLAN_READING_LINE_READER_H_
#define TERMPLAN_READING_LINE_READER_H_

#include <cstddef>
#include <istream>
#include <string>
#include <system_error>

// A line comes whole or not at all: memory running out while one is read
// throws std::bad_alloc rather than handing over part of it, and a stream that
// fails mid-line ends the reading with failed() set.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Reads the next line into `line`, without its '\n'. False at the end of the
  // stream or when it failed.
  bool next(std::string& line);
  // True when reading stopped because the stream failed, not because it ended.
  bool failed() const { return static_cast<bool>(error_); }
  // Why the stream failed, once failed().
  const std::error_code& error() const { return error_; }
  // The 1-based number of the line last read; 0 before the first.
  long long lineNumber() const { return lineNumber_; }

 private:
  static constexpr std::size_t kBlockBytes = 1 << 16;

  // Reads the next block; false when none is left.
  bool refill();

  std::istream& in_;
  // Invariants: block_[begin_, end_) is read from the stream and not yet handed out.
  char block_[kBlockBytes];
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::error_code error_;  // set once the stream fails
  bool ended_ = false;     // the stream's buffer gave no more bytes
  long long lineNumber_ = 0;
};

#endif  // TERMPLAN_READING_LINE_READER_H_
