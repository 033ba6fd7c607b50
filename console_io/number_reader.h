// Reading whitespace-separated 32-bit integers from a ByteSource, by the rules
// of a formatted int read from a stream, telling apart the reasons a read fails.
#ifndef CONSOLE_IO_NUMBER_READER_H_
#define CONSOLE_IO_NUMBER_READER_H_

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "console_io/byte_streams.h"
#include "console_io/integer_scan.h"
#include "console_io/output_buffer.h"

namespace console_io {

enum class NumberRead {
  kValue,       // a number was stored
  kEnded,       // only whitespace was left
  kNotANumber,  // the next token is not a 32-bit integer
  kReadError,   // the input could not be read; error() says why
};

class NumberReader {
 public:
  // Reads `source` a block at a time, asking for more only when the number
  // being read (or the whitespace before it) runs to the end of what it has,
  // so at a terminal it waits for one line at most. A UTF-8 byte-order mark
  // at the very start of the input is skipped, as editors on Windows write
  // one. `tied`, when given, is flushed before every read of the source, so a
  // prompt shows first. Both must outlive the reader.
  explicit NumberReader(ByteSource& source, OutputBuffer* tied = nullptr);

  NumberReader(const NumberReader&) = delete;
  NumberReader& operator=(const NumberReader&) = delete;

  // Skips whitespace (space, \t, \n, \v, \f, \r) and reads an optional sign and
  // the digits after it. The number ends at the first byte that is not a digit,
  // which is left for the next read. A number beyond the 32-bit range stores
  // the nearest limit and fails; a token with no digits stores 0 and fails. A
  // number that the input's failure cuts off fails as a read error, unless it
  // already had more significant digits than any 32-bit integer (ten, leading
  // zeros aside): such a number fails as beyond the range at once, without
  // reading the rest of it, so that an endless one is told too.
  NumberRead read(int& value) {
    // The usual case, a number that ends inside the current block, stays here.
    const char* cursor = next_;
    while (cursor != end_ && isSpace(*cursor)) {
      ++cursor;
    }
    const char* token = cursor;
    bool negative = false;
    cursor = takeSign(cursor, end_, negative);
    IntegerDigits digits;
    const char* after = digits.take(cursor, end_);
    // The block starts empty, so the first read, which looks for a mark, is never here.
    if (after == end_ || after == cursor) {
      return readAcrossBlocks(value);
    }
    next_ = after;
    NumberRead read = counted(digits.store(negative, value));
    if (read == NumberRead::kNotANumber) {
      failedToken_.clear();
      return failedAt(token);
    }
    return read;
  }

  // A read that fails on a token that is not a number takes the token: a read
  // after it goes on past the whitespace that ends it. Of a token that runs
  // past the reader's block, the input is read on only up to the bytes
  // quotedFailedToken shows and one more; a read after one longer than that
  // goes on inside it.
  // The token the last kNotANumber read stopped at, as a message may quote
  // it: in double quotes, its first kTokenShown bytes with "..." after them
  // when it is longer, a quote or backslash escaped and each byte that is
  // not printable ASCII as \xHH.
  std::string quotedFailedToken() const;

  static constexpr std::size_t kTokenShown = 32;

  // Why the input could not be read, after kReadError.
  const std::error_code& error() const { return error_; }
  // How many reads have stored a number.
  std::size_t numbersRead() const { return numbersRead_; }

 private:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

  NumberRead counted(ScannedInteger scanned) {
    if (scanned != ScannedInteger::kInRange) {
      return NumberRead::kNotANumber;
    }
    ++numbersRead_;
    return NumberRead::kValue;
  }

  // read() for a number that may go on past the current block, or may not be one.
  NumberRead readAcrossBlocks(int& value);
  // At the start of the input, skips a byte-order mark, reading on only while
  // what came is the start of one.
  void skipByteOrderMark();
  // Adds to failedToken_ the token's bytes from `from` to the next whitespace
  // or the end of the block, up to kTokenShown + 1 of them in all.
  void keepFailedToken(const char* from);
  // Keeps the text of a token that is not a number, which starts at `from` in
  // the block in hand, and takes the rest of it, reading on until whitespace
  // or the end of the input ends it, or kTokenShown + 1 of its bytes are kept.
  NumberRead failedAt(const char* from);
  // Takes the next block; false at the end of the input or on a read error.
  bool refill();

  // Invariants: [next_, end_) is what was read from the source but not yet
  // taken, inside block_; once exhausted_, the source is not read again;
  // error_ is none unless a read of the source failed; failedToken_ holds at
  // most kTokenShown + 1 bytes.
  std::unique_ptr<char[]> block_;
  ByteSource& source_;
  OutputBuffer* tied_;
  const char* next_;
  const char* end_;
  bool exhausted_ = false;
  bool started_ = false;  // the start of the input has been looked at for a mark
  std::error_code error_;
  std::size_t numbersRead_ = 0;
  std::string failedToken_;
};

// Says on `diagnostics` why `item` ("the count", "number 3 of 5") could not
// be read: "<item> is not a 32-bit integer: <the token quoted>" after
// kNotANumber, "cannot read <item>: <reason>" after kReadError.
// REQUIRES: `failure` is kNotANumber or kReadError, `in`'s last read's.
void tellUnreadable(const NumberReader& in, NumberRead failure, std::string_view item,
                    std::ostream& diagnostics);

}  // namespace console_io

#endif  // CONSOLE_IO_NUMBER_READER_H_
