// A program's output, gathered in one buffer and written to a ByteSink a block
// at a time: the one buffered output of every program here, over whichever
// back end it goes to (standard output, a descriptor, a string, a count).
#ifndef CONSOLE_IO_OUTPUT_BUFFER_H_
#define CONSOLE_IO_OUTPUT_BUFFER_H_

#include <charconv>
#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "console_io/byte_streams.h"
#include "console_io/console_text.h"
#include "console_io/lost_output.h"

namespace console_io {

// A stream program's output is ten million numbers, a view of a big
// catalogue millions of short pieces: each goes into the buffer in place, and
// the sink is written a block at a time. Text a writer builds in place (as it
// escapes it) goes into text(), a string that spill() moves into the block.
class OutputBuffer {
 public:
  static constexpr std::size_t kDefaultCapacity = std::size_t{1} << 16;
  // Room for the longest number, with its sign, and then some.
  static constexpr std::size_t kSmallestCapacity = 16;

  // Writes to `sink`, which must outlive the buffer, whenever `capacity`
  // bytes are waiting.
  // REQUIRES: capacity >= kSmallestCapacity.
  explicit OutputBuffer(ByteSink& sink, std::size_t capacity = kDefaultCapacity);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;
  // Flushes what is left.
  ~OutputBuffer();

  void put(char c) {
    spill();
    if (used_ == capacity_) {
      writeBlock();
    }
    buffer_[used_++] = c;
  }
  void put(std::string_view text) {
    // Inline, so that a short literal is a fixed-size copy.
    if (text_.empty() && text.size() <= capacity_ - used_) {
      std::memcpy(buffer_.get() + used_, text.data(), text.size());
      used_ += text.size();
      return;
    }
    putAcrossBlocks(text);
  }
  // In the form the sink takes.
  void put(const ConsoleText& text) { put(text.in(form_)); }
  // In decimal, as a stream writes an int.
  void putNumber(int value) {
    spill();
    if (capacity_ - used_ < 11) {
      writeBlock();
    }
    // Stores through a local pointer: a char store may alias used_, which
    // would otherwise be reloaded after every digit.
    char* cursor = buffer_.get() + used_;
    // Working in unsigned keeps the magnitude of INT_MIN representable.
    unsigned magnitude = static_cast<unsigned>(value);
    if (value < 0) {
      *cursor++ = '-';
      magnitude = 0u - magnitude;
    }
    std::size_t length = decimalLength(magnitude);
    char* digit = cursor + length;
    // Two digits a time halves the divisions.
    while (magnitude >= 100) {
      unsigned pair = magnitude % 100;
      magnitude /= 100;
      *--digit = kDigitPairs[std::size_t{2} * pair + 1];
      *--digit = kDigitPairs[std::size_t{2} * pair];
    }
    if (magnitude >= 10) {
      *--digit = kDigitPairs[std::size_t{2} * magnitude + 1];
      *--digit = kDigitPairs[std::size_t{2} * magnitude];
    } else {
      *--digit = static_cast<char>('0' + magnitude);
    }
    used_ = static_cast<std::size_t>(cursor + length - buffer_.get());
  }

  OutputBuffer& operator<<(std::string_view text) {
    put(text);
    return *this;
  }
  OutputBuffer& operator<<(const char* text) { return *this << std::string_view(text); }
  OutputBuffer& operator<<(const std::string& text) { return *this << std::string_view(text); }
  OutputBuffer& operator<<(char c) {
    put(c);
    return *this;
  }
  // In decimal, as a stream writes it.
  template <typename Integer, typename = std::enable_if_t<std::is_integral_v<Integer> &&
                                                          !std::is_same_v<Integer, char> &&
                                                          !std::is_same_v<Integer, bool>>>
  OutputBuffer& operator<<(Integer value) {
    if constexpr (std::is_signed_v<Integer>) {
      putWide(static_cast<long long>(value));
    } else {
      putWide(static_cast<unsigned long long>(value));
    }
    return *this;
  }

  // Text to append to in place (escaped as it is copied, say), which follows
  // what was put before; spill() after. It keeps its capacity from one piece
  // to the next, so building a piece allocates only for the longest yet.
  std::string& text() { return text_; }
  // Moves the text built in place into the block, as the next put would.
  OutputBuffer& spill() {
    if (!text_.empty()) {
      moveText();
    }
    return *this;
  }

  // True before anything is put and after a line end, so that what follows
  // the output (the pause prompt) can start a line of its own.
  bool atLineStart() const;

  // Writes out what is buffered; after a failed write the rest is dropped.
  void flush();
  // Drops what is buffered and not yet written, as a result that was never finished.
  void discard() {
    used_ = 0;
    text_.clear();
  }

  // Why the first write failed; none while none did.
  const std::error_code& error() const { return error_; }
  // Fails the output for `why`, as a writer that cannot make its bytes does:
  // nothing more is written, and error() tells the first failure.
  void fail(const std::error_code& why) {
    if (!error_) {
      error_ = why;
    }
  }
  // Flushes; when any output was lost, says why on `diagnostics` in one line
  // naming `program`, as tellIfLost does, and returns false.
  bool finish(std::string_view program, std::ostream& diagnostics,
              ReaderGone readerGone = ReaderGone::kTold);

 private:
  static const char kDigitPairs[];

  static std::size_t decimalLength(unsigned value) {
    if (value < 100000) {
      if (value < 100) {
        return value < 10 ? 1 : 2;
      }
      return value < 1000 ? 3 : value < 10000 ? 4 : 5;
    }
    if (value < 10000000) {
      return value < 1000000 ? 6 : 7;
    }
    return value < 100000000 ? 8 : value < 1000000000 ? 9 : 10;
  }

  void putWide(long long value);
  void putWide(unsigned long long value);
  void putAcrossBlocks(std::string_view text);
  void moveText();
  // Writes buffer_[0, used_) and empties it.
  void writeBlock() {
    write(buffer_.get(), used_);
    used_ = 0;
  }
  // Copies `text` into the block, writing each block as it fills.
  void copyIn(std::string_view text);
  void write(const char* bytes, std::size_t count);

  // Invariants: buffer_[0, used_) and then text_ are written out by the next
  // flush, and used_ <= capacity_; text_ is empty but between text() and the
  // spill() or put after it; once error_ is set (why the first write failed)
  // nothing more is written; lastFlushed_ is the last byte flushed, '\n'
  // while none was.
  ByteSink& sink_;
  const TextForm form_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::string text_;
  char lastFlushed_ = '\n';
  std::error_code error_;
};

}  // namespace console_io

#endif  // CONSOLE_IO_OUTPUT_BUFFER_H_
